#pragma once
// Numbers as the library's text (UTF-16), for the routines that take text: a count in a chat line, a number
// in a list's item or a settings value.

#include <cstdint>
#include <string>

namespace AolAutomation {

// A whole number in decimal, with a minus sign before a negative one and no other sign, space or
// separator: NumberText(-12) is u"-12", NumberText(1000) is u"1000".
std::u16string NumberText(std::int64_t value);

}  // namespace AolAutomation
