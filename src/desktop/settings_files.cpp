#include "desktop/settings_files.h"

#include <algorithm>
#include <array>

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"
#include "text/letter_case.h"

namespace AolAutomation {

namespace {

constexpr std::size_t kReadBufferSize = 750;

bool HoldsLineBreak(const std::u16string& text) {
    return text.find_first_of(u"\r\n") != std::u16string::npos;
}

// The upper-case form of one character: the other member of its letter-case pair, when it has one.
char16_t UpperCaseChar(char16_t c) {
    if (LowerCaseChar(c) != c) return c;
    const CaseVariants variants = CaseVariantsOf(c);
    for (std::size_t i = 0; i < variants.count; ++i) {
        if (variants.chars[i] != c) return variants.chars[i];
    }
    return c;
}

std::u16string UpperCaseText(std::u16string text) {
    std::transform(text.begin(), text.end(), text.begin(), UpperCaseChar);
    return text;
}

}  // namespace

void WriteIni(const std::u16string& section, const std::u16string& key, const std::u16string& value,
              const std::u16string& fileName) {
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value)) return;
    Desk().WriteProfileValue(ToAnsi(section), ToAnsi(UpperCaseText(key)), ToAnsi(value), ToAnsi(fileName));
}

std::u16string ReadIni(const std::u16string& section, const std::u16string& key,
                       const std::u16string& fileName) {
    std::array<char, kReadBufferSize> buffer{};
    const std::uint32_t placed =
        Desk().ReadProfileValue(ToAnsi(section), ToAnsi(LowerCaseText(key)), "", buffer, ToAnsi(fileName));
    // A platform that claims more than it can have placed is held to the buffer, less its closing NUL.
    const std::size_t count = std::min<std::size_t>(placed, kReadBufferSize - 1);
    return FromAnsi(std::string_view(buffer.data(), count));
}

}  // namespace AolAutomation
