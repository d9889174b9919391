#include "text/lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "text/text_assertions.h"

namespace AolAutomation {
namespace {

using Testing::Escaped;
using Testing::SameText;

TEST(LineCount, CountsCarriageReturnsOnly) {
    struct Case {
        std::u16string_view text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {u"", 0},           {u"abc", 1},  {u"a\nb\n", 1}, {u"a\r\nb", 2},
        {u"a\r\nb\r\n", 3}, {u"\r\n", 2}, {u"\r", 2},     {u"\r\r\n\r", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineCount(c.text), c.expected) << "text " << Escaped(c.text);
}

TEST(GetLine, TakesTheCharactersBetweenCarriageReturnsWithoutLineFeeds) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::u16string_view text;
        std::int32_t lineNumber;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"a\r\nb", 1, u"a"},
        {u"a\r\nb", 2, u"b"},
        {u"a\r\nb", 3, u""},
        {u"a\r\nb\r\n", 2, u"b"},
        {u"a\r\nb\r\n", 3, u""},
        {u"a\rb\rc", 2, u"b"},
        {u"a\rb\rc", 3, u"c"},
        {u"\r\n", 1, u""},
        {u"\r\n", 2, u""},
        {u"x\r\n\ny\r", 2, u"y"},
        {u"x\r\n\ny\r", 3, u""},
        // A LF that follows no CR: kept in a text without CR, removed (joining its sides) in one with CR.
        {u"a\nb", 1, u"a\nb"},
        {u"a\nb", 2, u""},
        {u"a\nb\r\nc", 1, u"ab"},
        {u"a\r\nb\nc", 2, u"bc"},
        {u"", 1, u""},
        // Line numbers outside the text.
        {u"a\r\nb", 0, u""},
        {u"a\r\nb", -1, u""},
        {u"a\r\nb", kMax, u""},
        {u"abc", std::numeric_limits<std::int32_t>::min(), u""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameText(GetLine(c.text, c.lineNumber), c.expected))
            << "text " << Escaped(c.text) << " line " << c.lineNumber;
    }
}

TEST(AllLines, GivesEveryLineAsGetLineDoes) {
    // Texts built of the characters that matter: CR, LF and a letter, every arrangement up to five long.
    const std::u16string_view alphabet = u"\r\nx";
    std::vector<std::u16string> texts = {u""};
    for (std::size_t from = 0, length = 0; length < 5; ++length) {
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i) {
            for (const char16_t c : alphabet)
                texts.push_back(texts[i] + c);
        }
        from = to;
    }
    texts.push_back(u"first line\r\nsecond\r\n\r\nfourth\nwith a LF\rfifth");
    for (const std::u16string& text : texts) {
        const std::vector<std::u16string> lines = AllLines(text);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(LineCount(text))) << "text " << Escaped(text);
        for (std::size_t j = 0; j < lines.size(); ++j) {
            EXPECT_TRUE(SameText(lines[j], GetLine(text, static_cast<std::int32_t>(j + 1))))
                << "text " << Escaped(text) << " line " << j + 1;
        }
    }
}

}  // namespace
}  // namespace AolAutomation
