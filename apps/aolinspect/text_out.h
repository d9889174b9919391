#pragma once
// The client's Windows-1252 texts as the inspector prints them.

#include <string>
#include <string_view>

namespace AolInspect {

std::string Utf8(std::u16string_view text);
std::string Utf8FromAnsi(std::string_view ansiBytes);
// In double quotes, as UTF-8; control characters, '"' and '\' as \xNN.
std::string Quoted(std::string_view ansiBytes);
// A JSON string, in double quotes, from UTF-8 text.
std::string Json(std::string_view utf8);
std::string JsonFromAnsi(std::string_view ansiBytes);

}  // namespace AolInspect
