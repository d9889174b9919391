#pragma once
// What the inspector writes and the status it ends with, the same on either window system.

#include <optional>

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/inspect.h"

namespace AolInspect {

// For help or a wrong command line: writes the usage (and the mistake) and gives the exit status; none
// when there is an inspection to make.
std::optional<int> AnswerHelpOrMistake(const CommandLine& line, bool simulated);

// The exit status after an inspection: 1 when no window of --under's class is in the tree, or with
// --check when a locator is broken; else 0.
int ExitStatus(const CommandLine& line, const Inspection& inspection);

// Writes the report on standard output and what is wrong with it on standard error; returns the exit
// status (1 as well when the report could not be written).
int WriteReport(const CommandLine& line, const Inspection& inspection);

}  // namespace AolInspect
