#include "text/flip_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/delivery_probe.h"
#include "text/text_assertions.h"

namespace AolAutomation {
namespace {

using Testing::Escaped;
using Testing::SameText;

TEST(FlipText, ReversesTheLinesAndTurnsCharactersUpsideDown) {
    struct Case {
        std::u16string_view text;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"a\r\nb", u"b\r\na"},
        {u"a\r\nb\r\nc", u"c\r\nb\r\na"},
        {u"a\r\n", u"\r\na"},
        {u"a\nb\r\nc", u"c\r\nab"},
        {u"a\rb", u"b\r\na"},
        {u"", u""},
        // One line: only the exchanges.
        {u"/\u00AF\\_", u"\\_/\u00AF"},
        {u"\u00B4.\u2018\u2019", u".\u00B4.,"},
        {u"\u02C6\u00B8\u201E\"", u"\u00B8\u02C6\"\u201E"},
        // Apostrophes become commas, and two commas made that way merge into one.
        {u"''", u","},
        {u",,", u"''"},
        {u"'''", u",,"},
        {u"a'b',c", u"a,b,'c"},
        // The grave accent becomes a comma after the merge, so it never merges.
        {u"`'", u",,"},
    };
    for (const Case& c : cases) {
        std::u16string text(c.text);
        const std::u16string& returned = FlipText(text);
        EXPECT_EQ(&returned, &text) << "returns the caller's variable, text " << Escaped(c.text);
        EXPECT_TRUE(SameText(text, c.expected)) << "text " << Escaped(c.text);
    }
}

TEST(FlipText, DeliversMessagesBeforeTakingEachLine) {
    std::u16string text = u"a\r\nb\r\nc";
    std::vector<std::u16string> seen;
    Testing::DeliveryProbe probe([&] { seen.push_back(text); });

    FlipText(text);

    EXPECT_TRUE(SameText(text, u"c\r\nb\r\na"));
    // The caller's text is untouched until the lines are joined.
    EXPECT_EQ(seen, std::vector<std::u16string>(3, u"a\r\nb\r\nc"));
}

}  // namespace
}  // namespace AolAutomation
