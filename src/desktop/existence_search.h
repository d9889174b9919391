#pragma once
// The existence search the file, attribute and sound helpers share.

#include <string>

namespace AolAutomation {

// Whether the desktop's search finds a file for `path`, the empty path included.
bool ExistenceSearchFinds(const std::u16string& path);

// Whether `path` holds * or ?.
bool HasWildcards(const std::u16string& path);

}  // namespace AolAutomation
