#pragma once
// File-name patterns matched as Windows matches them in a directory search, ignoring letter case:
// * is any run of characters, ? one character or none at a dot or at the end of the name; a * before a dot
// stops at the name's last dot, and a dot before * or ? or at the pattern's end also matches the end of a
// name without one, so "*.*" matches every name and "*." the names without a dot.

#include <string_view>

namespace AolAutomation {

bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern);

}  // namespace AolAutomation
