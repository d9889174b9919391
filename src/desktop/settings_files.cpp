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

// The upper-case form of one Windows-1252 byte, as Windows gives it: the other member of its letter-case
// pair when that is in the code page too; a letter whose upper case lies outside it (ß, µ) stays as it is.
char UpperCaseByte(char byte) {
    const char16_t c = FromAnsi(std::string_view(&byte, 1)).front();
    if (LowerCaseChar(c) != c) return byte;
    const CaseVariants variants = CaseVariantsOf(c);
    for (std::size_t i = 0; i < variants.count; ++i) {
        const std::u16string upper(1, variants.chars[i]);
        const std::string encoded = ToAnsi(upper);
        if (variants.chars[i] != c && FromAnsi(encoded) == upper) return encoded.front();
    }
    return byte;
}

// The key as Windows upper-cases text in the code page: after it has become Windows-1252 bytes.
std::string UpperCaseAnsi(const std::u16string& text) {
    std::string bytes = ToAnsi(text);
    std::transform(bytes.begin(), bytes.end(), bytes.begin(), UpperCaseByte);
    return bytes;
}

}  // namespace

void WriteIni(const std::u16string& section, const std::u16string& key, const std::u16string& value,
              const std::u16string& fileName) {
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value)) return;
    Desk().WriteProfileValue(ToAnsi(section), UpperCaseAnsi(key), ToAnsi(value), ToAnsi(fileName));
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
