#pragma once
// Replacing a piece of text wherever it occurs, regardless of letter case.

#include <string>
#include <string_view>

namespace AolAutomation {

// Replaces every occurrence of find in text by replacement, ignoring letter case (both sides lowered
// with LowerCaseChar) and inserting replacement as given. Occurrences are taken from left to right and
// never overlap, and an inserted replacement is never searched again. Characters outside the occurrences
// keep their case. An empty replacement deletes every occurrence.
//
// The caller's text is set to the result, and the caller's variable is returned. When find does not occur,
// or find is empty, the text is left as it was and the variable is not assigned.
std::u16string& ReplaceText(std::u16string& text, std::u16string_view find, std::u16string_view replacement);

}  // namespace AolAutomation
