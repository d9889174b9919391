#pragma once
// Text at the window-system boundary: Windows-1252 bytes. Inside, text is UTF-16.

#include <string>
#include <string_view>

namespace AolAutomation {

// Each character as its Windows-1252 byte; a character outside that code page becomes '?'.
std::string ToAnsi(std::u16string_view text);

// Each byte as its Windows-1252 character (the five unassigned bytes map to U+0081, U+008D, U+008F,
// U+0090 and U+009D, as Windows does, so every byte survives a round trip).
std::u16string FromAnsi(std::string_view bytes);

}  // namespace AolAutomation
