#pragma once
// Text for the terminal: the program's UTF-16 and the client's Windows-1252 bytes as UTF-8.

#include <string>
#include <string_view>

namespace AolIdle {

std::string Utf8(std::u16string_view text);
std::string Utf8FromAnsi(std::string_view bytes);
std::u16string FromUtf8Line(std::string_view bytes);

}  // namespace AolIdle
