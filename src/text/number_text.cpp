#include "text/number_text.h"

#include <charconv>

namespace AolAutomation {

std::u16string NumberText(std::int64_t value) {
    char digits[24];  // a sign and the 19 digits of the longest 64-bit number
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::u16string(digits, end);
}

}  // namespace AolAutomation
