#include "desktop/settings_files.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"
#include "text/letter_case.h"

namespace AolAutomation {

namespace {

constexpr std::size_t kReadBufferSize = 750;

// CR or LF would write further keys or sections into the file; the platform's calls end a text at NUL,
// so a text holding one would be written, and asked for, cut short.
bool HoldsBreakOrNul(std::u16string_view text) {
    return text.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string_view::npos;
}

// A name with a character outside the code page would cross as '?' and name another key or section.
bool InCodePage(std::u16string_view text) {
    return FromAnsi(ToAnsi(text)) == text;
}

// Whether a key line "key=value" reads back as that key: the format ends a key at its first "=", and a
// line whose first character past the blanks the platforms trim is "[" and that holds a "]" anywhere, in the
// value too, is a section header, which would also end the key's section for every key after it.
bool ReadableEntry(std::u16string_view key, std::u16string_view value) {
    if (key.find(u'=') != std::u16string_view::npos) return false;
    const std::size_t first = key.find_first_not_of(u" \t\v\f");
    if (first == std::u16string_view::npos || key[first] != u'[') return true;
    return key.find(u']') == std::u16string_view::npos && value.find(u']') == std::u16string_view::npos;
}

// Whether a section and key name a place that a write and a later read both reach, on every layer.
bool ReadableNames(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
    return !HoldsBreakOrNul(section) && !HoldsBreakOrNul(key) && InCodePage(section) && InCodePage(key) &&
           ReadableEntry(key, value);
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
    if (!ReadableNames(section, key, value) || HoldsBreakOrNul(value)) return;
    Desk().WriteProfileValue(ToAnsi(section), UpperCaseAnsi(key), ToAnsi(value), ToAnsi(fileName));
}

std::u16string ReadIni(const std::u16string& section, const std::u16string& key,
                       const std::u16string& fileName) {
    if (!ReadableNames(section, key, u"")) return {};
    std::array<char, kReadBufferSize> buffer{};
    const std::uint32_t placed =
        Desk().ReadProfileValue(ToAnsi(section), ToAnsi(LowerCaseText(key)), "", buffer, ToAnsi(fileName));
    // A platform that claims more than it can have placed is held to the buffer, less its closing NUL.
    const std::size_t count = std::min<std::size_t>(placed, kReadBufferSize - 1);
    return FromAnsi(std::string_view(buffer.data(), count));
}

}  // namespace AolAutomation
