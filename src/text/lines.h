#pragma once
// Counting the lines of a text and taking one out. A line ends at CR; LF never ends a line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace AolAutomation {

// The number of lines: 0 for the empty text, otherwise one more than the number of CR characters. A text
// that ends with CR (or CR LF) therefore has an empty last line, and it is counted.
std::int32_t LineCount(std::u16string_view text);

// Line lineNumber (from 1) of the text: the characters between the (lineNumber - 1)-th CR and the next CR
// or the end, with every LF among them removed. A text without CR is one line and comes back whole, LF
// characters included. A line number below 1 or beyond LineCount gives the empty text.
std::u16string GetLine(std::u16string_view text, std::int32_t lineNumber);

// Every line of the text, in order, as GetLine gives it: LineCount(text) lines, taken in one pass.
std::vector<std::u16string> AllLines(std::u16string_view text);

}  // namespace AolAutomation
