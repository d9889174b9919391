#include "apps/aolctl/argument_text.h"

#include <charconv>
#include <cstdlib>

#include "apps/ascii_case.h"
#include "client/utf8_text.h"

namespace AolCtl {

namespace {

template <typename T>
std::optional<T> Whole(std::string_view word, int base) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value, base);
    if (word.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::vector<std::string_view> SplitAt(std::string_view word, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = word.find(separator, start);
        parts.push_back(
            word.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::optional<double> Twips(std::string_view word) {
    // strtod takes leading spaces and stops anywhere; only a whole, plain number is taken.
    if (word.empty() || word.find_first_not_of("+-.0123456789") != std::string_view::npos)
        return std::nullopt;
    const std::string copy(word);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ReadSeconds(std::string_view word) {
    if (word.empty() || word.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !(value <= 86400)) return std::nullopt;
    return value;
}

bool WrittenAsWholeNumber(std::string_view word) {
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
        return word.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos;
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.remove_prefix(1);
    return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsUtf8(std::string_view bytes) {
    // Each invalid sequence becomes U+FFFD on the way in, so only valid bytes come back the same.
    return AolAutomation::ToUtf8(AolAutomation::FromUtf8(bytes)) == bytes;
}

std::optional<std::int32_t> ReadNumber(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    return Whole<std::int32_t>(word, 10);
}

std::optional<std::uint32_t> ReadHandle(std::string_view word) {
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
        return Whole<std::uint32_t>(word.substr(2), 16);
    return Whole<std::uint32_t>(word, 10);
}

std::optional<bool> ReadBool(std::string_view word) {
    const std::string lower = AolPrograms::AsciiLower(word);
    if (lower == "true" || lower == "yes" || lower == "on" || lower == "1") return true;
    if (lower == "false" || lower == "no" || lower == "off" || lower == "0") return false;
    return std::nullopt;
}

std::optional<std::vector<std::uint32_t>> ReadKeys(std::string_view word) {
    std::vector<std::uint32_t> keys;
    if (word.empty()) return keys;
    for (const std::string_view part : SplitAt(word, ',')) {
        const auto key = ReadHandle(part);
        if (!key) return std::nullopt;
        keys.push_back(*key);
    }
    return keys;
}

std::vector<std::u16string> ReadItems(std::string_view word) {
    std::vector<std::u16string> items;
    if (word.empty()) return items;
    for (const std::string_view part : SplitAt(word, '\n'))
        items.push_back(AolAutomation::FromUtf8(part));
    return items;
}

std::optional<std::pair<double, double>> ReadEdges(std::string_view word) {
    const std::vector<std::string_view> parts = SplitAt(word, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto left = Twips(parts[0]), top = Twips(parts[1]);
    if (!left || !top) return std::nullopt;
    return std::pair{*left, *top};
}

}  // namespace AolCtl
