#pragma once
// What both aolctl programs do with their arguments, whatever window system the calls run against.

#include <functional>
#include <string>
#include <vector>

#include "apps/aolctl/command_line.h"
#include "apps/aolctl/session.h"

namespace AolCtl {

// Answers what needs no client: --version, a command line that cannot be read, and the texts made from
// the table (--help, --list, --names, --markdown). Any other line is handed to `run`, whose exit status is
// the program's. `simulated` is the Linux program's command line, which has the client switches.
int RunProgram(const std::vector<std::string>& args, bool simulated, TextSink& out, TextSink& err,
               const std::function<int(const CommandLine&)>& run);

// Runs the line's call, or its script (a file, or standard input for "-"), in the session.
int RunCalls(Session& session, const CommandLine& line, TextSink& out, TextSink& err);

}  // namespace AolCtl
