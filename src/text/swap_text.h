#pragma once
// Exchanging two pieces of text in one pass.

#include <string>
#include <string_view>

namespace AolAutomation {

// Exchanges first and second wherever they occur in text, comparing characters exactly (letter case
// counts). With two single characters every occurrence of either becomes the other, as if all were
// exchanged at once.
//
// With longer strings the text is scanned once from the left: at each position the longer of the two is
// tried before the shorter, so the longer wins where both begin at the same place; the occurrence found is
// replaced by the other string and the scan resumes at the first character after the string put in. An
// inserted string is never looked at again. When either string is empty the text is returned unchanged.
//
// The caller's text is set to the result, and the caller's variable is returned; when neither string
// occurs the variable is not assigned.
std::u16string& SwapText(std::u16string& text, std::u16string_view first, std::u16string_view second);

}  // namespace AolAutomation
