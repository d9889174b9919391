#pragma once
// --save: the client captured and written to a file as a JSON snapshot.

#include <optional>
#include <string>

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/inspect.h"

namespace AolInspect {

// Captures the client and writes the snapshot to `path`; what went wrong, or nothing.
std::optional<std::string> SaveSnapshot(const std::string& path, const ProcessNames& processNames);

// Saves when the command line asks (saying on standard error when it could not), then inspects and writes
// the report; gives the exit status.
int SaveInspectAndReport(const CommandLine& line, const ProcessNames& processNames);

}  // namespace AolInspect
