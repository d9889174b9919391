#include "apps/aolctl/session.h"

#include <charconv>
#include <cmath>

#include "apps/aolctl/call_text.h"
#include "apps/aolctl/reference.h"
#include "apps/aolctl/routine_names.h"
#include "apps/aolctl/script_words.h"
#include "client/backend.h"

namespace AolCtl {

namespace {

std::string Upper(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string Lower(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A number of seconds for wait: plain decimal, a fraction allowed, not negative, at most a day.
std::optional<double> Seconds(std::string_view word) {
    if (word.empty() || word.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !(value <= 86400)) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

}  // namespace

Session::Session(std::vector<Routine> table, SessionOptions options, CallHost& host, TextSink& out,
                 TextSink& err)
    : table_(std::move(table)), options_(options), host_(host), out_(out), err_(err) {}

Session::Status Session::Fail(const std::string& where, const std::string& message) {
    err_.Write("aolctl: " + where + message);
    return Status::Bad;
}

Session::Status Session::RunWords(const std::vector<std::string>& words, const std::string& where) {
    const std::string& name = words.front();
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    CallRecord call{name, arguments, {}, 0, {}, host_.ShowsClient()};
    const double start = host_.SteadySeconds();

    if (Lower(name) == "help") {
        const Routine* routine = arguments.size() == 1 ? FindRoutine(table_, arguments[0]) : nullptr;
        if (routine == nullptr) return Fail(where, "help takes the name of one routine (aolctl --list)\n");
        return out_.Write(HelpText(*routine)) ? Status::Ran : Status::OutputFailed;
    }
    if (Lower(name) == "wait") {
        const auto seconds = arguments.size() == 1 ? Seconds(arguments[0]) : std::nullopt;
        if (!seconds) return Fail(where, "usage: wait SECONDS (a number of seconds, a fraction allowed)\n");
        host_.Wait(*seconds);
        call.routine = "wait";
    } else {
        const Routine* routine = FindRoutine(table_, name);
        if (routine == nullptr) {
            std::string closest;
            for (const std::string_view near : NearestNames(table_, name))
                closest += (closest.empty() ? "" : ", ") + std::string(near);
            return Fail(where, "no routine is called " + Quoted(name) + "; the closest: " + closest +
                                   " (aolctl --list lists them all)\n");
        }
        const std::string usage = "usage: aolctl " + Signature(*routine) + "\n";
        if (arguments.size() != routine->params.size()) {
            const std::size_t n = routine->params.size();
            return Fail(where, std::string(routine->name) + " takes " + std::to_string(n) +
                                   (n == 1 ? " argument" : " arguments") + ", not " +
                                   std::to_string(arguments.size()) + "\n" + usage);
        }
        call.routine = routine->name;
        const std::uint64_t timedOutBefore = AolAutomation::Win().SendsTimedOut();
        call.outcome = routine->invoke(arguments);
        call.timedOut = AolAutomation::Win().SendsTimedOut() != timedOutBefore;
        if (call.outcome.badArgument) {
            const Param& param = routine->params[*call.outcome.badArgument];
            return Fail(where, std::string(routine->name) + ": " + Upper(param.name) + " must be a " +
                                   std::string(KindText(param.kind)) + ", not " +
                                   Quoted(arguments[*call.outcome.badArgument]) + "\n" + usage);
        }
    }
    call.milliseconds = std::llround((host_.SteadySeconds() - start) * 1000);
    if (call.showClient) call.client = host_.TakeClientLines();
    if (!out_.Write(options_.json ? JsonLine(call) : PlainText(call))) return Status::OutputFailed;
    if (call.timedOut && !options_.json)
        err_.Write(where + call.routine +
                   ": a message sent to the client timed out (docs/windows-tier.md)\n");
    return call.routine != "wait" && EmptyResult(call.outcome) ? Status::Empty : Status::Ran;
}

int Session::RunCommand(const std::vector<std::string>& words) {
    if (words.empty()) return Fail("", "no routine named (aolctl --help)\n"), kExitUsage;
    switch (RunWords(words, "")) {
        case Status::Ran:
            return kExitRan;
        case Status::Empty:
            return options_.failOnEmpty ? kExitEmpty : kExitRan;
        case Status::Bad:
            return kExitUsage;
        case Status::OutputFailed:
            break;
    }
    err_.Write("aolctl: could not write the output\n");
    return kExitEmpty;
}

int Session::RunScript(std::istream& script) {
    int status = kExitRan;
    std::size_t number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        const std::string where = "line " + std::to_string(number) + ": ";
        const ScriptWords words = SplitScriptLine(line);
        Status result = Status::Ran;
        if (!words.error.empty())
            result = Fail(where, words.error + "\n");
        else if (!words.words.empty())
            result = RunWords(words.words, where);
        if (result == Status::OutputFailed) {
            err_.Write("aolctl: could not write the output\n");
            return kExitEmpty;
        }
        if (result == Status::Bad) {
            status = kExitUsage;
            if (!options_.keepGoing) return status;
        }
        if (result == Status::Empty && options_.failOnEmpty) {
            if (status == kExitRan) status = kExitEmpty;
            if (!options_.keepGoing) return status;
        }
    }
    if (script.bad()) {
        err_.Write("aolctl: the script could not be read to its end\n");
        return kExitUsage;
    }
    return status;
}

}  // namespace AolCtl
