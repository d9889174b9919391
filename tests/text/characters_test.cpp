#include "text/characters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "text/text_assertions.h"

namespace AolAutomation {
namespace {

using Testing::Escaped;
using Testing::SameText;

TEST(CharAt, TakesOneCharacterCountingFromOne) {
    struct Case {
        std::u16string_view text;
        std::int32_t position;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"abc", 1, u"a"}, {u"abc", 3, u"c"}, {u"a\r\n", 2, u"\r"}, {u"abc", 4, u""},
        {u"abc", 0, u""},  {u"abc", -1, u""}, {u"", 1, u""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameText(CharAt(c.text, c.position), c.expected))
            << "text " << Escaped(c.text) << " position " << c.position;
    }
}

TEST(CharacterRoutines, Table) {
    struct Case {
        const char* routine;
        std::function<std::u16string(std::u16string_view)> run;
        std::u16string_view text;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {"ReverseText", ReverseText, u"abc", u"cba"},
        {"ReverseText", ReverseText, u"ab\r\n", u"\n\rba"},
        {"ReverseText", ReverseText, u"", u""},
        {"DoubleChars", DoubleChars, u"ab", u"aabb"},
        {"DoubleChars", DoubleChars, u"a\r\n", u"aa\r\r\n\n"},
        {"DoubleChars", DoubleChars, u"", u""},
        {"TextBeforeColon", TextBeforeColon, u"key:value:more", u"key"},
        {"TextBeforeColon", TextBeforeColon, u":value", u""},
        {"TextBeforeColon", TextBeforeColon, u"no colon", u""},
        {"TextAfterTab", TextAfterTab, u"a\tb\tc", u"b\tc"},
        {"TextAfterTab", TextAfterTab, u"\tb", u"b"},
        {"TextAfterTab", TextAfterTab, u"a\t", u""},
        {"TextAfterTab", TextAfterTab, u"no tab", u""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameText(c.run(c.text), c.expected)) << c.routine << " of " << Escaped(c.text);
    }
}

}  // namespace
}  // namespace AolAutomation
