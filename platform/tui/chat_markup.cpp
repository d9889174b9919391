#include "platform/tui/chat_markup.h"

#include <array>
#include <string>

namespace AolIdle::Tui {

namespace {

// The colours a terminal shows for its sixteen, as the usual VGA palette has them.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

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

}  // namespace

Colour NearestColour(std::uint32_t rgb) {
    auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    std::size_t best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
        long distance = 0;
        for (int shift : {16, 8, 0}) {
            const long d = channel(rgb, shift) - channel(kPalette[i], shift);
            distance += d * d;
        }
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<Colour>(best);
}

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

std::vector<StyledRow> RenderChatMarkup(std::u16string_view line, const Style& base) {
    std::vector<StyledRow> rows(1);
    Style style = base;
    // The colours before each font tag still open, for </font>.
    std::vector<std::pair<Colour, Colour>> fonts;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < line.size() && line[i + 1] == u'\n') ++i;
            rows.emplace_back();
            continue;
        }
        // A tag starts with a letter, or with / and a letter; any other < is a character.
        auto letter = [&](std::size_t k) {
            return k < line.size() &&
                   ((line[k] >= u'a' && line[k] <= u'z') || (line[k] >= u'A' && line[k] <= u'Z'));
        };
        const bool tagStart =
            c == u'<' && (letter(i + 1) || (i + 1 < line.size() && line[i + 1] == u'/' && letter(i + 2)));
        const std::size_t close = tagStart ? line.find(u'>', i + 1) : std::u16string_view::npos;
        if (close == std::u16string_view::npos) {
            rows.back().push_back(StyledChar{c, style});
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
                style.foreground = fonts.back().first;
                style.background = fonts.back().second;
                fonts.pop_back();
            }
        } else if (name == u"font") {
            fonts.emplace_back(style.foreground, style.background);
            for (const auto& [attribute, value] : Attributes(tag.substr(nameEnd))) {
                const std::optional<std::uint32_t> rgb = ParseMarkupColour(value);
                if (!rgb) continue;
                if (attribute == u"color") style.foreground = NearestColour(*rgb);
                if (attribute == u"back") style.background = NearestColour(*rgb);
            }
        }
    }
    return rows;
}

}  // namespace AolIdle::Tui
