#pragma once
// The program's command line: options first, then the routine and its arguments (or a script).

#include <string>
#include <string_view>
#include <vector>

#include "apps/aolctl/client_switches.h"
#include "apps/aolctl/session.h"

namespace AolCtl {

struct CommandLine {
    enum class Mode { Call, Script, List, Names, Markdown, Help };
    Mode mode = Mode::Call;
    std::vector<std::string> words;  // the routine and its arguments
    std::string script;              // --script FILE; "-" for standard input
    SessionOptions session;
    bool trace = false;
    bool showClient = false;  // the simulated client only
    ClientState state;        // the simulated client only
    // --snapshot FILE: instead of the double, a static client played from a saved snapshot (the simulated
    // client only).
    std::string snapshot;
    std::string error;  // empty when the line was understood: one line, without the program's name
};

// Every option either program takes, the scenario switches among them, in --help's order.
const std::vector<OptionRow>& OptionRows();

// `simulated`: whether the simulated client's switches are taken (the Linux program).
CommandLine ParseCommandLine(const std::vector<std::string>& args, bool simulated);
std::string UsageText(bool simulated);
// What --help says after the options: arguments and results, scripts, exit statuses (also in the
// reference page).
std::string CallsText();

// A usage error as the program says it: one line with what is wrong and where to look.
std::string UsageError(std::string_view what);

}  // namespace AolCtl
