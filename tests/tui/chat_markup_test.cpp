// Chat markup as the room shows it: which characters are shown, in which colours and attributes.

#include "platform/tui/chat_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/announcements.h"

namespace AolIdle::Tui {
namespace {

// Neighbouring characters of one style, as one run.
struct Run {
    std::u16string text;
    Style style;
};
using RunRows = std::vector<std::vector<Run>>;

RunRows Runs(const std::vector<StyledRow>& rows) {
    RunRows out;
    for (const StyledRow& row : rows) {
        out.emplace_back();
        for (const StyledChar& c : row) {
            if (out.back().empty() || !(out.back().back().style == c.style))
                out.back().push_back({u"", c.style});
            out.back().back().text += c.ch;
        }
    }
    return out;
}

std::string Describe(const RunRows& rows) {
    std::string text;
    for (const auto& row : rows) {
        text += "[";
        for (const Run& run : row) {
            text += "{\"";
            for (char16_t c : run.text)
                text += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(c);
            text += "\" fg" + std::to_string(static_cast<int>(run.style.foreground)) + " bg" +
                    std::to_string(static_cast<int>(run.style.background)) + (run.style.bold ? " b" : "") +
                    (run.style.italic ? " i" : "") + (run.style.underline ? " u" : "") + "}";
        }
        text += "]";
    }
    return text;
}

constexpr Style kBase{.foreground = Colour::Black, .background = Colour::BrightWhite};

Style With(Colour fg, bool bold = false, bool underline = false, bool italic = false,
           Colour bg = Colour::BrightWhite) {
    return Style{.foreground = fg, .background = bg, .bold = bold, .italic = italic, .underline = underline};
}

TEST(ChatMarkupTest, TagsStyleTheTextAndAreNotShown) {
    const Colour red = Colour::BrightRed, black = Colour::Black;
    struct Case {
        const char* what;
        std::u16string line;
        RunRows expected;
    };
    const Case cases[] = {
        {"plain text", u"hi all", {{{u"hi all", kBase}}}},
        {"bold, underline, italic and their ends",
         u"a<b>b</b><u>u</u><i>i</i>z",
         {{{u"a", kBase},
           {u"b", With(black, true)},
           {u"u", With(black, false, true)},
           {u"i", With(black, false, false, true)},
           {u"z", kBase}}}},
        {"tags in capitals",
         u"<B>x</B><FONT COLOR=#ff0000>y",
         {{{u"x", With(black, true)}, {u"y", With(red)}}}},
        {"colour with and without the number sign, quoted, named",
         u"<font color=#0000FF>a<font color=008000>b<font color=\"#800080\">c<font color=red>d",
         {{{u"a", With(Colour::BrightBlue)},
           {u"b", With(Colour::Green)},
           {u"c", With(Colour::Magenta)},
           {u"d", With(red)}}}},
        {"a colour that is none leaves it as it was",
         u"<font color=#12>a<font color=plaid>b",
         {{{u"ab", kBase}}}},
        {"face and size change nothing a terminal shows", u"<font face=arial size=3>a", {{{u"a", kBase}}}},
        {"background with back",
         u"<font back=#FFFF00>a</font>b",
         {{{u"a", With(black, false, false, false, Colour::BrightYellow)}, {u"b", kBase}}}},
        {"</font> goes back one font tag; one too many does nothing",
         u"<font color=#FF0000>r<font color=#0000FF>b</font>r</font>k</font>k",
         {{{u"r", With(red)}, {u"b", With(Colour::BrightBlue)}, {u"r", With(red)}, {u"kk", kBase}}}},
        {"unknown tags are dropped; a lone < shows",
         u"<blink>1 < 2</blink> <a href=x>",
         {{{u"1 < 2 ", kBase}}}},
        {"a tag never closed shows as text", u"x <b", {{{u"x <b", kBase}}}},
        {"CR LF, lone CR, lone LF and <br> start rows",
         u"a\r\nb\rc\nd<br>e",
         {{{u"a", kBase}}, {{u"b", kBase}}, {{u"c", kBase}}, {{u"d", kBase}}, {{u"e", kBase}}}},
        {"a line that ends with CR LF ends with an empty row", u"a\r\n", {{{u"a", kBase}}, {}}},
        {"the idle header: red decorations, a bold one, the product mark half underlined",
         IdleHeader(),
         {{{u"\u2039", With(red)},
           {u"\u203A", With(red, true)},
           {u" ", With(red)},
           {u"mossy", With(black)},
           {u"drumz", With(black, false, true)},
           {u" idle\u00B9\u00B7\u00BA ", With(black)},
           {u"\u2039\u203A", With(red)}}}},
        {"the Timer line's black without the number sign is black too",
         TimerReasonLine(u"out", u"3"),
         {{{u"\u2039", With(red)},
           {u"\u203A", With(red, true)},
           {u" ", With(red)},
           {u"out", With(black)},
           {u"\u2039\u203A ", With(red)},
           {u"3 ", With(black)},
           {u"\u2039\u203A", With(red)}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(Runs(RenderChatMarkup(c.line, kBase))), Describe(c.expected)) << c.what;
    }
}

TEST(ChatMarkupTest, ColoursGoToTheNearestOfTheTerminalsSixteen) {
    struct Case {
        std::uint32_t rgb;
        Colour expected;
    };
    const Case cases[] = {
        {0x000000, Colour::Black},      {0xFF0000, Colour::BrightRed}, {0x800000, Colour::Red},
        {0x0000FF, Colour::BrightBlue}, {0x000080, Colour::Blue},      {0xFFFFFF, Colour::BrightWhite},
        {0xC8C8C8, Colour::White},      {0x7A7A7A, Colour::Grey},      {0xF00A0A, Colour::BrightRed},
        {0x00FFFF, Colour::BrightCyan}, {0x008080, Colour::Cyan},      {0xFFFF33, Colour::BrightYellow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestColour(c.rgb), c.expected) << std::hex << c.rgb;
}

}  // namespace
}  // namespace AolIdle::Tui
