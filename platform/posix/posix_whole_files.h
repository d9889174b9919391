#pragma once
// Whole files read and written at a walked path (see posix_safe_paths.h and PosixDesktopSystem).

#include <chrono>
#include <optional>
#include <string>

#include "platform/posix/posix_safe_paths.h"

namespace AolAutomation::Posix {

// The whole regular file `at` leads to; none when it is missing, no regular file, or past kLargestReadFile.
std::optional<std::string> ReadResolved(const ResolvedPath& at);

// Looks at the entry again (after a wait): false when it is now one a write may not touch.
bool Refresh(ResolvedPath& at);

// Writes `bytes` as the whole file `at` leads to. `locked`: the caller holds the file's lock already;
// otherwise an in-place write takes it, waiting `bound` at most. False, the old file whole, when it could
// not be written or `bytes` is larger than a read accepts.
bool WriteResolved(ResolvedPath& at, const std::string& bytes, bool locked, std::chrono::milliseconds bound);

}  // namespace AolAutomation::Posix
