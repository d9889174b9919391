// Chat markup read for showing: which characters show, in which rows, colours and attributes.

#include "text/chat_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AolAutomation {
namespace {

using Rows = std::vector<MarkupRow>;

std::string Describe(const Rows& rows) {
    std::string text;
    auto colour = [](const std::optional<std::uint32_t>& rgb) {
        if (!rgb) return std::string("-");
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06X", *rgb);
        return std::string(hex);
    };
    for (const MarkupRow& row : rows) {
        text += "[";
        for (const MarkupRun& run : row) {
            text += "{\"";
            for (char16_t c : run.text)
                text += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(c);
            text += "\" " + colour(run.style.colour) + "/" + colour(run.style.background) +
                    (run.style.bold ? " b" : "") + (run.style.italic ? " i" : "") +
                    (run.style.underline ? " u" : "") + "}";
        }
        text += "]";
    }
    return text;
}

MarkupStyle Plain() {
    return {};
}
MarkupStyle With(bool bold, bool italic, bool underline) {
    MarkupStyle style;
    style.bold = bold;
    style.italic = italic;
    style.underline = underline;
    return style;
}
MarkupStyle Back(std::uint32_t rgb) {
    MarkupStyle style;
    style.background = rgb;
    return style;
}
MarkupStyle In(std::uint32_t rgb, bool bold = false, bool underline = false) {
    return MarkupStyle{
        .colour = rgb, .background = std::nullopt, .bold = bold, .italic = false, .underline = underline};
}

TEST(ChatMarkup, TagsStyleTheTextAndAreNotShownAndLineBreaksStartRows) {
    struct Case {
        const char* what;
        std::u16string line;
        Rows expected;
    };
    const Case cases[] = {
        {"plain text", u"hi all", {{{u"hi all", Plain()}}}},
        {"bold, underline, italic and their ends",
         u"a<b>b</b><u>u</u><i>i</i>z",
         {{{u"a", Plain()},
           {u"b", With(true, false, false)},
           {u"u", With(false, false, true)},
           {u"i", With(false, true, false)},
           {u"z", Plain()}}}},
        {"tags in capitals",
         u"<B>x</B><FONT COLOR=#ff0000>y",
         {{{u"x", With(true, false, false)}, {u"y", In(0xFF0000)}}}},
        {"colour with and without the number sign, quoted, named",
         u"<font color=#0000FF>a<font color=008000>b<font color=\"#800080\">c<font color='Teal'>d",
         {{{u"a", In(0x0000FF)}, {u"b", In(0x008000)}, {u"c", In(0x800080)}, {u"d", In(0x008080)}}}},
        {"a colour that is none leaves it as it was",
         u"<font color=#00FF00>a<font color=#12>b<font color=plaid>c",
         {{{u"abc", In(0x00FF00)}}}},
        {"face and size are not kept", u"<font face=arial size=3>a", {{{u"a", Plain()}}}},
        {"background with back",
         u"<font back=#FFFF00>a</font>b",
         {{{u"a", Back(0xFFFF00)}, {u"b", Plain()}}}},
        {"</font> goes back one font tag; one too many does nothing",
         u"<font color=#FF0000>r<font color=#0000FF>b</font>r</font>k</font>k",
         {{{u"r", In(0xFF0000)}, {u"b", In(0x0000FF)}, {u"r", In(0xFF0000)}, {u"kk", Plain()}}}},
        {"unknown tags are dropped; a lone < shows",
         u"<blink>1 < 2</blink> <a href=x>",
         {{{u"1 < 2 ", Plain()}}}},
        {"a tag never closed shows as text", u"x <b", {{{u"x <b", Plain()}}}},
        {"CR LF, lone CR, lone LF and <br> start rows; the style goes on across them",
         u"a\r\n<b>b\rc\nd<br>e",
         {{{u"a", Plain()}},
          {{u"b", With(true, false, false)}},
          {{u"c", With(true, false, false)}},
          {{u"d", With(true, false, false)}},
          {{u"e", With(true, false, false)}}}},
        {"a line that ends with CR LF ends with an empty row", u"a\r\n", {{{u"a", Plain()}}, {}}},
        {"nothing at all is one empty row", u"", {{}}},
        {"the idle header: red decorations, a bold one, the product mark half underlined",
         u"<font face=arial><font color=#FF0000>\u2039<b>\u203A</b> <font color=#000000>mossy<u>drumz</u> "
         u"idle\u00B9\u00B7\u00BA <font color=#FF0000>\u2039\u203A",
         {{{u"\u2039", In(0xFF0000)},
           {u"\u203A", In(0xFF0000, true)},
           {u" ", In(0xFF0000)},
           {u"mossy", In(0x000000)},
           {u"drumz", In(0x000000, false, true)},
           {u" idle\u00B9\u00B7\u00BA ", In(0x000000)},
           {u"\u2039\u203A", In(0xFF0000)}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(ReadChatMarkup(c.line)), Describe(c.expected)) << c.what;
}

TEST(ChatMarkup, ColoursAreSixHexDigitsWithOrWithoutTheSignOrACommonName) {
    struct Case {
        std::u16string value;
        std::optional<std::uint32_t> rgb;
    };
    const Case cases[] = {
        {u"#FF0000", 0xFF0000},     {u"00ff7f", 0x00FF7F},     {u"NAVY", 0x000080},
        {u"fuchsia", 0xFF00FF},     {u"#12345", std::nullopt}, {u"#1234567", std::nullopt},
        {u"#GG0000", std::nullopt}, {u"", std::nullopt},       {u"plaid", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseMarkupColour(c.value), c.rgb) << std::string(c.value.begin(), c.value.end());
}

}  // namespace
}  // namespace AolAutomation
