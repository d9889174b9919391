#include "apps/aolctl/command_line.h"

namespace AolCtl {

CommandLine ParseCommandLine(const std::vector<std::string>& args, bool simulated) {
    CommandLine line;
    std::size_t at = 0;
    bool list = false, markdown = false, help = false, script = false, switched = false;
    for (; at < args.size(); ++at) {
        const std::string& arg = args[at];
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) break;
        if (arg == "--") {
            ++at;
            break;
        }
        if (arg == "--list") {
            list = true;
        } else if (arg == "--markdown") {
            markdown = true;
        } else if (arg == "--help") {
            help = true;
        } else if (arg == "--json") {
            line.session.json = true;
        } else if (arg == "--trace") {
            line.trace = true;
        } else if (arg == "--fail-on-empty") {
            line.session.failOnEmpty = true;
        } else if (arg == "--keep-going") {
            line.session.keepGoing = true;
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
    } else if (list || markdown) {
        line.mode = list ? CommandLine::Mode::List : CommandLine::Mode::Markdown;
        if (list && markdown) line.error = "--list and --markdown do not go together";
        if (!line.words.empty()) line.error = "--list and --markdown take no routine";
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
        "       aolctl --list | help ROUTINE | --markdown | --help\n"
        "\n"
        "  --list               every routine with its arguments and help, grouped by subsystem\n"
        "  --markdown           the same as Markdown (docs/aolctl.md)\n"
        "  --json               each call as one JSON object a line: routine, arguments, result,\n"
        "                       milliseconds (and outputs, the program's controls after the call)\n"
        "  --trace              every window-system call on standard error\n"
        "  --fail-on-empty      exit 1 when a call answers false, 0, an empty text or an empty list\n"
        "                       (in a script it stops there, unless --keep-going)\n"
        "  --keep-going         in a script, go on after a line that fails; the exit status still says so\n";
    if (simulated) {
        text +=
            "\n"
            "The simulated client (in this process; its clock is virtual, so waits take no time):\n"
            "  --show-client        after each call, what the client did: \"[client] ...\" lines\n";
        text += StateSwitchesText();
        text +=
            "  --snapshot FILE      instead of the simulated client, a static client played from a\n"
            "                       snapshot (aolinspect --save FILE): its windows, lists, texts and\n"
            "                       member names as captured, and the texts the calls set kept; it\n"
            "                       reacts to nothing else (no click opens a window, no line reaches a\n"
            "                       room), so the calls that wait for the client wait their limit\n";
    } else {
        text += "\nThe calls go to the client that is running, found as every routine finds it.\n";
    }
    text +=
        "\n"
        "Routine names match ignoring letter case. Arguments: text; whole numbers; true/false; window\n"
        "handles in decimal or 0x hex; lists as their items with a line feed between two (aolctl help\n"
        "ROUTINE says what each takes). Results: a text, number, true/false or handle a line; a list,\n"
        "combo box or text box the routine filled follows, an item a line; a text's CR is a line end.\n"
        "\n"
        "A script has one call a line, words split as a shell splits them ('single' and \"double\" quotes,\n"
        "backslash escapes; \\n, \\r and \\t inside double quotes), # comments and blank lines; `wait "
        "SECONDS`\n"
        "lets time pass while the client goes on. The first line that fails stops the script with its\n"
        "line number.\n"
        "\n"
        "Exit status: 0 when the call ran, even when it answered false or found nothing (see\n"
        "--fail-on-empty); 1 for an empty result with --fail-on-empty, or output that could not be\n"
        "written; 2 for an unknown routine, wrong arguments, or a script line that fails.\n";
    return text;
}

}  // namespace AolCtl
