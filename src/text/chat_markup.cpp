#include "text/chat_markup.h"

#include <algorithm>
#include <array>
#include <utility>

namespace AolAutomation {

namespace {

struct NamedColour {
    std::u16string_view name;
    std::uint32_t rgb;
};
constexpr std::array<NamedColour, 16> kNames = {{
    {u"black", 0x000000},
    {u"maroon", 0x800000},
    {u"green", 0x008000},
    {u"olive", 0x808000},
    {u"navy", 0x000080},
    {u"purple", 0x800080},
    {u"teal", 0x008080},
    {u"silver", 0xC0C0C0},
    {u"gray", 0x808080},
    {u"red", 0xFF0000},
    {u"lime", 0x00FF00},
    {u"yellow", 0xFFFF00},
    {u"blue", 0x0000FF},
    {u"fuchsia", 0xFF00FF},
    {u"aqua", 0x00FFFF},
    {u"white", 0xFFFFFF},
}};

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

std::u16string Lowered(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        out += Lower(c);
    return out;
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    c = Lower(c);
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// The attributes of a tag after its name: name=value pairs, values bare or quoted.
std::vector<std::pair<std::u16string, std::u16string>> Attributes(std::u16string_view rest) {
    std::vector<std::pair<std::u16string, std::u16string>> found;
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && IsSpace(rest[i]))
            ++i;
        const std::size_t nameStart = i;
        while (i < rest.size() && !IsSpace(rest[i]) && rest[i] != u'=')
            ++i;
        std::u16string name = Lowered(rest.substr(nameStart, i - nameStart));
        while (i < rest.size() && IsSpace(rest[i]))
            ++i;
        std::u16string value;
        if (i < rest.size() && rest[i] == u'=') {
            ++i;
            while (i < rest.size() && IsSpace(rest[i]))
                ++i;
            if (i < rest.size() && (rest[i] == u'"' || rest[i] == u'\'')) {
                const char16_t quote = rest[i++];
                const std::size_t end = std::min(rest.find(quote, i), rest.size());
                value = rest.substr(i, end - i);
                i = end + 1;
            } else {
                const std::size_t start = i;
                while (i < rest.size() && !IsSpace(rest[i]))
                    ++i;
                value = rest.substr(start, i - start);
            }
        }
        if (!name.empty()) found.emplace_back(std::move(name), std::move(value));
    }
    return found;
}

void Append(MarkupRow& row, char16_t c, const MarkupStyle& style) {
    if (row.empty() || !(row.back().style == style)) row.push_back(MarkupRun{u"", style});
    row.back().text += c;
}

}  // namespace

std::optional<std::uint32_t> ParseMarkupColour(std::u16string_view value) {
    std::u16string_view digits = value;
    if (!digits.empty() && digits.front() == u'#') digits.remove_prefix(1);
    if (digits.size() == 6) {
        std::uint32_t rgb = 0;
        bool hex = true;
        for (char16_t c : digits) {
            const int d = HexDigit(c);
            if (d < 0) hex = false;
            rgb = (rgb << 4) | static_cast<std::uint32_t>(d < 0 ? 0 : d);
        }
        if (hex) return rgb;
    }
    const std::u16string name = Lowered(value);
    for (const NamedColour& named : kNames) {
        if (named.name == name) return named.rgb;
    }
    return std::nullopt;
}

std::vector<MarkupRow> ReadChatMarkup(std::u16string_view line) {
    std::vector<MarkupRow> rows(1);
    MarkupStyle style;
    // The colours before each font tag still open, for </font>.
    std::vector<std::pair<std::optional<std::uint32_t>, std::optional<std::uint32_t>>> fonts;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < line.size() && line[i + 1] == u'\n') ++i;
            rows.emplace_back();
            continue;
        }
        // A tag starts with a letter, or with / and a letter; any other < is a character.
        auto letter = [&](std::size_t k) { return k < line.size() && IsLetter(line[k]); };
        const bool tagStart =
            c == u'<' && (letter(i + 1) || (i + 1 < line.size() && line[i + 1] == u'/' && letter(i + 2)));
        const std::size_t close = tagStart ? line.find(u'>', i + 1) : std::u16string_view::npos;
        if (close == std::u16string_view::npos) {
            Append(rows.back(), c, style);
            continue;
        }
        std::u16string_view tag = line.substr(i + 1, close - i - 1);
        i = close;
        const bool closing = !tag.empty() && tag.front() == u'/';
        if (closing) tag.remove_prefix(1);
        std::size_t nameEnd = 0;
        while (nameEnd < tag.size() && !IsSpace(tag[nameEnd]) && tag[nameEnd] != u'/')
            ++nameEnd;
        const std::u16string name = Lowered(tag.substr(0, nameEnd));
        if (name == u"b") {
            style.bold = !closing;
        } else if (name == u"i") {
            style.italic = !closing;
        } else if (name == u"u") {
            style.underline = !closing;
        } else if (name == u"br") {
            rows.emplace_back();
        } else if (name == u"font" && closing) {
            if (!fonts.empty()) {
                style.colour = fonts.back().first;
                style.background = fonts.back().second;
                fonts.pop_back();
            }
        } else if (name == u"font") {
            fonts.emplace_back(style.colour, style.background);
            for (const auto& [attribute, value] : Attributes(tag.substr(nameEnd))) {
                const std::optional<std::uint32_t> rgb = ParseMarkupColour(value);
                if (!rgb) continue;
                if (attribute == u"color") style.colour = rgb;
                if (attribute == u"back") style.background = rgb;
            }
        }
    }
    return rows;
}

}  // namespace AolAutomation
