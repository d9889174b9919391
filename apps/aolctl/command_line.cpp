#include "apps/aolctl/command_line.h"

#include "apps/aolctl/argument_text.h"

namespace AolCtl {

namespace {

// The options of both programs before the scenario switches, and the simulated client's after them.
const std::vector<OptionRow>& GeneralRows() {
    static const std::vector<OptionRow> rows = {
        {"--list", "", {"every routine with its arguments and help, grouped by subsystem"}},
        {"--names", "", {"the routines' names only, one a line"}},
        {"--markdown", "", {"the same as --list, as Markdown (docs/aolctl.md)"}},
        {"--json",
         "",
         {"each call as one JSON object a line: line (in a script), routine, arguments,",
          "result, milliseconds (and outputs, the program's controls after the call);",
          "an error as {\"error\": ...} on standard output; --list, --names and help ROUTINE",
          "as JSON too"}},
        {"--trace", "", {"every window-system call on standard error"}},
        {"--fail-on-empty",
         "",
         {"exit 1 when a call answers false, 0, an empty text or an empty list",
          "(in a script it stops there, unless --keep-going)"}},
        {"--keep-going", "", {"in a script, go on after a line that fails; the exit status still says so"}},
        {"--wait-limit",
         "SECONDS",
         {"the longest any routine waits for the client (60 unless set; a fraction",
          "allowed, at most 86400); in a script, `wait-limit SECONDS` sets it from there on"}},
        {"--script", "FILE", {"one call a line from FILE (- for standard input)"}},
        {"--help, -h", "", {"this text"}},
    };
    return rows;
}

const std::vector<OptionRow>& SimulatedRows() {
    static const std::vector<OptionRow> rows = {
        {"--show-client", "", {"after each call, what the client did: \"[client] ...\" lines"}, true},
        {"--snapshot",
         "FILE",
         {"instead of the simulated client, a static client played from a",
          "snapshot (aolinspect --save FILE): its windows, lists, texts and",
          "member names as captured, and the texts the calls set kept; it",
          "reacts to nothing else (no click opens a window, no line reaches a",
          "room), so the calls that wait for the client wait their limit"},
         true},
    };
    return rows;
}

}  // namespace

const std::vector<OptionRow>& OptionRows() {
    static const std::vector<OptionRow> rows = [] {
        std::vector<OptionRow> all = GeneralRows();
        all.insert(all.end(), SimulatedRows().begin(), SimulatedRows().end());
        all.insert(all.end(), StateSwitchRows().begin(), StateSwitchRows().end());
        return all;
    }();
    return rows;
}

std::string CallsText() {
    return "Routine names match ignoring letter case. Arguments: text; whole numbers; true/false; window\n"
           "handles in decimal or 0x hex; lists as their items with a line feed between two (aolctl help\n"
           "ROUTINE says what each takes). Every argument is UTF-8. Results: a text, number, true/false or\n"
           "handle a line (handles as 0x and eight hex digits, in JSON too); a list, combo box or text box\n"
           "the routine filled follows, an item a line; a text's CR is a line end. Text the client cannot\n"
           "hold (outside Windows-1252) reaches it as ?, and a warning on standard error says so.\n"
           "\n"
           "A script has one call a line, words split as a shell splits them ('single' and \"double\" "
           "quotes,\n"
           "backslash escapes; \\n, \\r and \\t inside double quotes), # comments and blank lines; a\n"
           "byte-order mark at its start is skipped; a line longer than 1 MiB is refused and ends it;\n"
           "`wait SECONDS` lets time pass while the client goes on; `wait-limit SECONDS` sets the longest\n"
           "wait from that line on. The first line that fails stops the script with its line number.\n"
           "\n"
           "Exit status: 0 when the call ran, even when it answered false or found nothing (see\n"
           "--fail-on-empty); 1 for an empty result with --fail-on-empty, or output that could not be\n"
           "written; 2 for a wrong option, an unknown routine, wrong arguments, a script that cannot be\n"
           "read or a script line that fails.\n";
}

std::string UsageError(std::string_view what) {
    return "aolctl: " + std::string(what) + "; try --help\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, bool simulated) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].size() > kLongestLine)
            return line.error = "argument " + std::to_string(i + 1) + " is longer than 1 MiB", line;
        if (!IsUtf8(args[i])) return line.error = "argument " + std::to_string(i + 1) + " is not UTF-8", line;
    }
    std::size_t at = 0;
    bool list = false, names = false, markdown = false, help = false, script = false, switched = false;
    for (; at < args.size(); ++at) {
        const std::string& arg = args[at];
        if (arg == "-h" || arg == "--help") {
            help = true;
            continue;
        }
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) break;
        if (arg == "--") {
            ++at;
            break;
        }
        if (arg == "--list") {
            list = true;
        } else if (arg == "--names") {
            names = true;
        } else if (arg == "--markdown") {
            markdown = true;
        } else if (arg == "--json") {
            line.session.json = true;
        } else if (arg == "--trace") {
            line.trace = true;
        } else if (arg == "--fail-on-empty") {
            line.session.failOnEmpty = true;
        } else if (arg == "--keep-going") {
            line.session.keepGoing = true;
        } else if (arg == "--wait-limit") {
            if (at + 1 >= args.size()) return line.error = "--wait-limit needs a number of seconds", line;
            const auto seconds = ReadSeconds(args[++at]);
            if (!seconds)
                return line.error =
                           "--wait-limit takes a number of seconds from 0 to 86400, not \"" + args[at] + "\"",
                       line;
            line.session.waitLimit = *seconds;
        } else if (arg == "--script") {
            if (at + 1 >= args.size())
                return line.error = "--script needs a file, or - for standard input", line;
            script = true;
            line.script = args[++at];
        } else if (simulated && arg == "--snapshot") {
            if (at + 1 >= args.size()) return line.error = "--snapshot needs a file", line;
            line.snapshot = args[++at];
        } else if (simulated && arg == "--show-client") {
            line.showClient = true;
        } else if (std::string error; simulated) {
            const std::size_t took = TakeStateSwitch(args, at, line.state, error);
            if (!error.empty()) return line.error = error, line;
            if (took == 0) return line.error = "unknown option " + arg, line;
            at += took - 1;
            switched = true;
        } else {
            return line.error = "unknown option " + arg, line;
        }
    }
    line.words.assign(args.begin() + static_cast<std::ptrdiff_t>(at), args.end());
    if (!line.snapshot.empty() && (switched || line.showClient))
        return line.error =
                   "--snapshot plays the file as it was saved: it takes no --show-client and no "
                   "switch that sets the client up",
               line;
    if (help) {
        line.mode = CommandLine::Mode::Help;
    } else if (int(list) + int(names) + int(markdown) > 0) {
        line.mode = list    ? CommandLine::Mode::List
                    : names ? CommandLine::Mode::Names
                            : CommandLine::Mode::Markdown;
        if (int(list) + int(names) + int(markdown) > 1)
            line.error = "--list, --names and --markdown do not go together";
        else if (!line.words.empty())
            line.error = "--list, --names and --markdown take no routine";
    } else if (script) {
        line.mode = CommandLine::Mode::Script;
        if (!line.words.empty()) line.error = "--script takes no routine on the command line";
    } else if (line.words.empty()) {
        line.error = "no routine named";
    }
    return line;
}

std::string UsageText(bool simulated) {
    std::string text =
        "usage: aolctl [OPTIONS] ROUTINE [ARG...]   call one routine of the library and print its result\n"
        "       aolctl [OPTIONS] --script FILE       one call a line from FILE (- for standard input)\n"
        "       aolctl --list | --names | help ROUTINE | --markdown | --help\n"
        "\n";
    text += OptionsText(GeneralRows());
    if (simulated) {
        text +=
            "\n"
            "The simulated client (in this process; its clock is virtual, so waits take no time):\n";
        text += OptionsText(SimulatedRows());
        text += OptionsText(StateSwitchRows());
    } else {
        text += "\nThe calls go to the client that is running, found as every routine finds it.\n";
    }
    text += "\n" + CallsText();
    return text;
}

}  // namespace AolCtl
