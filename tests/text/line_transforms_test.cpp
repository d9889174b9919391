#include "text/line_transforms.h"

#include <gtest/gtest.h>

#include <functional>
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

std::u16string Indent(std::u16string_view text) {
    std::u16string caller(text);
    EXPECT_EQ(&IndentLines(caller), &caller) << "returns the caller's variable, text " << Escaped(text);
    return caller;
}

std::u16string Unindent(std::u16string_view text) {
    std::u16string caller(text);
    EXPECT_EQ(&UnindentLines(caller), &caller) << "returns the caller's variable, text " << Escaped(text);
    return caller;
}

TEST(LineTransforms, TransformEachLineAndJoinWithCrLf) {
    struct Case {
        const char* routine;
        std::function<std::u16string(std::u16string_view)> run;
        std::u16string_view text;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {"DoubleCharsByLine", DoubleCharsByLine, u"ab\r\ncd", u"aabb\r\nccdd"},
        {"DoubleCharsByLine", DoubleCharsByLine, u"ab\r\n", u"aabb\r\n"},
        {"DoubleCharsByLine", DoubleCharsByLine, u"a\nb\rc", u"aabb\r\ncc"},  // lone CR becomes CR LF
        {"DoubleCharsByLine", DoubleCharsByLine, u"", u""},
        {"IndentLines", Indent, u"", u" "},
        {"IndentLines", Indent, u"ab\r\n", u" ab\r\n "},
        {"IndentLines", Indent, u"ab\r\ncd", u" ab\r\n cd"},
        {"IndentLines", Indent, u"\r\n\r\n", u" \r\n \r\n "},
        {"IndentLines", Indent, u"a\nb", u" ab"},
        {"UnindentLines", Unindent, u"ab\r\ncd", u"b\r\nd"},
        {"UnindentLines", Unindent, u"ab\r\n\r\nc", u"b\r\n\r\n"},
        {"UnindentLines", Unindent, u"ab\r\n", u"b\r\n"},
        {"UnindentLines", Unindent, u"", u""},
        {"MirrorText", MirrorText, u"(a/b", u"b\\a)"},
        {"MirrorText", MirrorText, u"ab\r\ncd\r\n", u"ba\r\ndc\r\n"},
        {"MirrorText", MirrorText, u"\u00AB\u2039<[{(/x", u"x\\)}]>\u203A\u00BB"},
        {"MirrorText", MirrorText, u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameText(c.run(c.text), c.expected)) << c.routine << " of " << Escaped(c.text);
    }
}

TEST(IndentLines, DeliversMessagesBeforeEachLineWhileTheCallerHoldsTheWorkingCopy) {
    std::u16string text = u"ab\r\ncd";
    std::vector<std::u16string> seen;
    Testing::DeliveryProbe probe([&] {
        seen.push_back(text);
        text += u"!";  // a handler that runs meanwhile does not change what is indented
    });

    IndentLines(text);

    EXPECT_TRUE(SameText(text, u" ab\r\n cd"));
    const std::vector<std::u16string> expected = {u"ab\r\ncd\r\n", u"ab\r\ncd\r\n!", u"ab\r\ncd\r\n!!"};
    EXPECT_EQ(seen, expected);  // two lines and the empty one after them
}

TEST(LineTransforms, OnlyIndentLinesDeliversMessages) {
    int deliveries = 0;
    Testing::DeliveryProbe probe([&] { ++deliveries; });
    std::u16string text = u"a\r\nb";
    UnindentLines(text);
    DoubleCharsByLine(u"a\r\nb");
    MirrorText(u"a\r\nb");
    EXPECT_EQ(deliveries, 0);
}

}  // namespace
}  // namespace AolAutomation
