#include "text/characters.h"

#include <cstddef>

namespace AolAutomation {

std::u16string CharAt(std::u16string_view text, std::int32_t position) {
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return {};
    return std::u16string(1, text[static_cast<std::size_t>(position) - 1]);
}

std::u16string ReverseText(std::u16string_view text) {
    return std::u16string(text.rbegin(), text.rend());
}

std::u16string DoubleChars(std::u16string_view text) {
    std::u16string doubled;
    doubled.reserve(text.size() * 2);
    for (const char16_t c : text) {
        doubled.push_back(c);
        doubled.push_back(c);
    }
    return doubled;
}

std::u16string TextBeforeColon(std::u16string_view text) {
    const std::size_t colon = text.find(u':');
    if (colon == std::u16string_view::npos) return {};
    return std::u16string(text.substr(0, colon));
}

std::u16string TextAfterTab(std::u16string_view text) {
    const std::size_t tab = text.find(u'\t');
    if (tab == std::u16string_view::npos) return {};
    return std::u16string(text.substr(tab + 1));
}

}  // namespace AolAutomation
