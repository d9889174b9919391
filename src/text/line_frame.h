#pragma once
// The frame shared by the routines that transform a text line by line.

#include <string>
#include <string_view>
#include <vector>

namespace AolAutomation {

// The lines of a text as the line-by-line routines read them: split at every CR, with CR and LF removed.
// A text without CR is one line (LF removed too); the empty text is one empty line.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// The lines joined by CR LF, with no CR LF after the last one.
std::u16string JoinLines(const std::vector<std::u16string>& lines);

}  // namespace AolAutomation
