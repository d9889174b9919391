#include "text/swap_text.h"

#include <gtest/gtest.h>

#include <string_view>

#include "text/text_assertions.h"

namespace AolAutomation {
namespace {

using Testing::Escaped;
using Testing::SameText;

TEST(SwapText, ExchangesBothWaysInOnePass) {
    struct Case {
        std::u16string_view text;
        std::u16string_view first;
        std::u16string_view second;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"(x)", u"(", u")", u")x("},
        {u"a/b\\c\\", u"/", u"\\", u"a\\b/c/"},
        {u"abc", u"(", u")", u"abc"},
        {u"", u"(", u")", u""},
        {u"aA", u"a", u"b", u"bA"},  // letter case counts
        // Longer strings: the longer is tried first at each position, and the scan goes on after what it
        // put in.
        {u"abc", u"a", u"ab", u"ac"},
        {u"abb", u"b", u"ab", u"bab"},
        {u"aa", u"a", u"aaa", u"aaaaaa"},
        {u"abc", u"", u"b", u"abc"},  // an empty string is never looked for
    };
    for (const Case& c : cases) {
        std::u16string text(c.text);
        const std::u16string& returned = SwapText(text, c.first, c.second);
        const std::string context =
            "text " + Escaped(c.text) + " first " + Escaped(c.first) + " second " + Escaped(c.second);
        EXPECT_EQ(&returned, &text) << "returns the caller's variable, " << context;
        EXPECT_TRUE(SameText(text, c.expected)) << context;
    }
}

}  // namespace
}  // namespace AolAutomation
