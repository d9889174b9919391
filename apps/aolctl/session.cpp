#include "apps/aolctl/session.h"

#include <cmath>

#include "apps/aolctl/argument_text.h"
#include "apps/aolctl/call_text.h"
#include "apps/aolctl/reference.h"
#include "apps/aolctl/routine_names.h"
#include "apps/aolctl/script_words.h"
#include "apps/ascii_case.h"
#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/utf8_text.h"

namespace AolCtl {

namespace {

// A word as a message quotes it: a long one cut (at a character's start) and marked so.
std::string Quoted(std::string_view word) {
    constexpr std::size_t kLongestShown = 80;
    if (word.size() <= kLongestShown) return "\"" + std::string(word) + "\"";
    std::size_t cut = kLongestShown;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + std::string(word.substr(0, cut)) + "...\"";
}

std::string Where(std::size_t line) {
    return line == 0 ? "" : "line " + std::to_string(line) + ": ";
}

// Whether the argument's text holds characters the client's code page has not: they reach it as '?'.
bool LosesCharacters(ArgKind kind, std::string_view word) {
    if (kind != ArgKind::Text && kind != ArgKind::InOutText && kind != ArgKind::List &&
        kind != ArgKind::Combo && kind != ArgKind::TextBox)
        return false;
    const std::u16string text = AolAutomation::FromUtf8(word);
    return AolAutomation::FromAnsi(AolAutomation::ToAnsi(text)) != text;
}

// Reads one line (its line feed taken, not kept) of at most kLongestLine bytes: false at the end of the
// input, or, with `tooLong` set, when the line goes on past the bound (the rest left unread).
bool ReadBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const auto c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') return true;
        if (line.size() == kLongestLine) return tooLong = true, false;
        line += static_cast<char>(c);
    }
}

}  // namespace

void ReportFailure(TextSink& out, TextSink& err, bool json, const std::string& message) {
    if (json) out.Write("{\"error\":" + JsonString(message) + "}\n");
    err.Write("aolctl: " + message + "\n");
}

Session::Session(std::vector<Routine> table, SessionOptions options, CallHost& host, TextSink& out,
                 TextSink& err)
    : table_(std::move(table)), options_(options), host_(host), out_(out), err_(err) {}

Session::Status Session::Fail(std::size_t line, const std::string& message, std::string_view hint) {
    err_.Write("aolctl: " + Where(line) + message + "; try " + std::string(hint) + "\n");
    if (options_.json) {
        const std::string object = "{" + (line == 0 ? "" : "\"line\":" + std::to_string(line) + ",") +
                                   "\"error\":" + JsonString(message) + "}\n";
        if (!out_.Write(object)) return Status::OutputFailed;
    }
    return Status::Bad;
}

std::string Session::NoSuchRoutine(std::string_view name) const {
    std::string closest;
    for (const std::string_view near : NearestNames(table_, name))
        closest += (closest.empty() ? "" : ", ") + std::string(near);
    return "no routine is called " + Quoted(name) + (closest.empty() ? "" : "; the closest: " + closest);
}

void Session::Warn(std::size_t line, const std::string& message) {
    err_.Write("aolctl: " + Where(line) + "warning: " + message + "\n");
}

Session::Status Session::RunWords(const std::vector<std::string>& words, std::size_t line) {
    const std::string& name = words.front();
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    CallRecord call;
    call.routine = name;
    call.arguments = arguments;
    call.showClient = host_.ShowsClient();
    call.line = line;
    const double start = host_.SteadySeconds();

    if (AolPrograms::AsciiLower(name) == "help") {
        if (arguments.size() != 1) return Fail(line, "help takes the name of one routine", "aolctl --list");
        const Routine* routine = FindRoutine(table_, arguments[0]);
        if (routine == nullptr) return Fail(line, NoSuchRoutine(arguments[0]), "aolctl --list");
        const std::string help = options_.json ? RoutineJson(*routine) + "\n" : HelpText(*routine);
        return out_.Write(help) ? Status::Ran : Status::OutputFailed;
    }
    if (AolPrograms::AsciiLower(name) == "wait" || AolPrograms::AsciiLower(name) == "wait-limit") {
        const bool limit = AolPrograms::AsciiLower(name) == "wait-limit";
        const auto seconds = arguments.size() == 1 ? ReadSeconds(arguments[0]) : std::nullopt;
        if (!seconds)
            return Fail(line, std::string(limit ? "wait-limit" : "wait") +
                                  " takes a number of seconds from 0 to 86400 (a fraction allowed)");
        call.routine = limit ? "wait-limit" : "wait";
        if (limit)
            AolAutomation::SetWaitLimitSeconds(*seconds);
        else
            host_.Wait(*seconds);
    } else {
        const Routine* routine = FindRoutine(table_, name);
        if (routine == nullptr) return Fail(line, NoSuchRoutine(name), "aolctl --list");
        const std::string hint = "aolctl help " + std::string(routine->name);
        if (arguments.size() != routine->params.size()) {
            const std::size_t n = routine->params.size();
            return Fail(line,
                        std::string(routine->name) + " takes " + std::to_string(n) +
                            (n == 1 ? " argument" : " arguments") + ", not " +
                            std::to_string(arguments.size()) + ": " + Signature(*routine),
                        hint);
        }
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (routine->group == Group::Text || !LosesCharacters(routine->params[i].kind, arguments[i]))
                continue;
            call.outsideCodePage.push_back(AolPrograms::AsciiUpper(routine->params[i].name));
            Warn(line, AolPrograms::AsciiUpper(routine->params[i].name) +
                           " holds characters outside the client's code page (Windows-1252): "
                           "each reaches it as ?");
        }
        call.routine = routine->name;
        const std::uint64_t timedOutBefore = AolAutomation::Win().SendsTimedOut();
        call.outcome = routine->invoke(arguments);
        call.timedOut = AolAutomation::Win().SendsTimedOut() != timedOutBefore;
        if (call.outcome.badArgument) {
            const Param& param = routine->params[*call.outcome.badArgument];
            const std::string& word = arguments[*call.outcome.badArgument];
            const bool range = (param.kind == ArgKind::Number || param.kind == ArgKind::Handle) &&
                               WrittenAsWholeNumber(word);
            return Fail(
                line,
                std::string(routine->name) + ": " + AolPrograms::AsciiUpper(param.name) +
                    (range ? " is out of range: " + Quoted(word) +
                                 (param.kind == ArgKind::Number ? " (from -2147483648 to 2147483647)"
                                                                : " (from 0 to 0xFFFFFFFF)")
                           : " must be " + std::string(KindPhrase(param.kind)) + ", not " + Quoted(word)),
                hint);
        }
    }
    call.milliseconds = std::llround((host_.SteadySeconds() - start) * 1000);
    if (call.showClient) call.client = host_.TakeClientLines();
    if (!out_.Write(options_.json ? JsonLine(call) : PlainText(call))) return Status::OutputFailed;
    if (call.timedOut && !options_.json)
        Warn(line, call.routine + ": a message sent to the client timed out (docs/windows-tier.md)");
    const bool timeOnly = call.routine == "wait" || call.routine == "wait-limit";
    return !timeOnly && EmptyResult(call.outcome) ? Status::Empty : Status::Ran;
}

int Session::RunCommand(const std::vector<std::string>& words) {
    if (options_.waitLimit) AolAutomation::SetWaitLimitSeconds(*options_.waitLimit);
    if (words.empty()) return Fail(0, "no routine named"), kExitUsage;
    switch (RunWords(words, 0)) {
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
    if (options_.waitLimit) AolAutomation::SetWaitLimitSeconds(*options_.waitLimit);
    int status = kExitRan;
    std::size_t number = 0;
    bool tooLong = false;
    for (std::string line; ReadBoundedLine(script, line, tooLong) || tooLong;) {
        ++number;
        // A byte-order mark an editor put before the first line is no part of it.
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        Status result = Status::Ran;
        if (tooLong) {
            // The rest of the line cannot be told from the next lines: the script ends here.
            if (Fail(number, "the line is longer than 1 MiB") == Status::OutputFailed) break;
            return kExitUsage;
        }
        const ScriptWords words = SplitScriptLine(line);
        if (!words.error.empty())
            result = Fail(number, words.error);
        else if (!words.words.empty())
            result = RunWords(words.words, number);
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
