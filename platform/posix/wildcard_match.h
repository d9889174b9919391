#pragma once
// File-name patterns matched as Windows matches them in a directory search, ignoring letter case:
// * any run of characters; ? one character, or none at a dot or at the end of the name; "*." and ".*",
// ".?" take the name's last dot as Windows does ("*.*" matches every name, one without a dot too).

#include <string_view>

namespace AolAutomation {

bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern);

}  // namespace AolAutomation
