#pragma once
// Transforming a text line by line. The lines are split at every CR with CR and LF removed, and the result
// is the transformed lines joined by CR LF, with no CR LF after the last one; a text that ends with CR LF
// thus keeps one CR LF at its end.

#include <string>
#include <string_view>

namespace AolAutomation {

// Every line with each of its characters written twice. The empty text gives the empty text.
std::u16string DoubleCharsByLine(std::u16string_view text);

// Every line led by one space; an empty line becomes a single space, and so does the empty text. Lets the
// window system deliver pending messages before it reads each line, the empty line
// after the last one included. Meanwhile the caller's text holds the text with CR LF appended; at the end
// it is set to the result, and the caller's variable is returned.
std::u16string& IndentLines(std::u16string& text);

// Every line that is not empty without its first character; empty lines stay empty, and the empty text
// gives the empty text. The caller's text is set to the text with CR LF appended when the work starts and
// to the result when it ends; the caller's variable is returned.
std::u16string& UnindentLines(std::u16string& text);

// Every line reversed, and then "/" and "\", "[" and "]", "{" and "}", "(" and ")", U+00AB and U+00BB,
// U+2039 and U+203A, "<" and ">" exchanged (SwapText), so that each line reads from right to left with its
// slashes, brackets and angle quotes facing the other way. The empty text gives the empty text.
std::u16string MirrorText(std::u16string_view text);

}  // namespace AolAutomation
