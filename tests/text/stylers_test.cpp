#include "text/stylers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/text_assertions.h"

namespace AolAutomation {
namespace {

using Testing::Escaped;
using Testing::SameText;

using Styler = std::u16string& (*)(std::u16string&);

struct NamedStyler {
    const char* name;
    Styler run;
};

// A styler with its name, for failure messages.
#define AOL_STYLER(name) (NamedStyler{#name, &name})

constexpr NamedStyler kAllStylers[] = {
    AOL_STYLER(StyleNoSpaces),         AOL_STYLER(StyleBrokenBars),     AOL_STYLER(StyleTopLineTwist),
    AOL_STYLER(StyleTopLineStars),     AOL_STYLER(StyleTopLineBubbles), AOL_STYLER(StyleTopLineDots),
    AOL_STYLER(StyleTopLineQuotes),    AOL_STYLER(StyleTopLineTicks),   AOL_STYLER(StyleTopLineDip),
    AOL_STYLER(StyleTopLineZigzag),    AOL_STYLER(StyleTopLineArms),    AOL_STYLER(StyleBaseLineCurl),
    AOL_STYLER(StyleBaseLineHats),     AOL_STYLER(StyleBaseLineCommas), AOL_STYLER(StyleBaseLineSpikes),
    AOL_STYLER(StyleBaseLineCedillas), AOL_STYLER(StyleSlashParens),    AOL_STYLER(StyleSlashBraces),
    AOL_STYLER(StyleSlashBrackets),    AOL_STYLER(StyleBracketSlashes), AOL_STYLER(StyleSemicolonBars),
    AOL_STYLER(StyleDashBars),         AOL_STYLER(StyleWingBars),       AOL_STYLER(StyleBarCorners),
    AOL_STYLER(StyleCurvedSlashes),    AOL_STYLER(StyleCurvedOutline),  AOL_STYLER(StylePlainOutline),
    AOL_STYLER(StyleDottedOutline),    AOL_STYLER(StyleShadedEdges),
};

struct StylerCase {
    NamedStyler styler;
    std::u16string_view text;
    std::u16string_view expected;
};

void ExpectStyled(const StylerCase& c) {
    std::u16string text(c.text);
    const std::u16string& returned = c.styler.run(text);
    EXPECT_EQ(&returned, &text) << c.styler.name << " returns the caller's variable";
    EXPECT_TRUE(SameText(text, c.expected)) << c.styler.name << " of " << Escaped(c.text);
}

TEST(Stylers, EachRestylesItsPattern) {
    const StylerCase cases[] = {
        {AOL_STYLER(StyleNoSpaces), u" a  b   ", u"ab"},
        {AOL_STYLER(StyleBrokenBars), u"|a||", u"\u00A6a\u00A6\u00A6"},
        {AOL_STYLER(StyleTopLineTwist), u"\u00AF\u00AF\u00AF\u00AF", u"\u0060\u0027\u00AF\u0060\u201C\u00AF"},
        {AOL_STYLER(StyleTopLineStars), u"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF",
         u"\u0060\u002A\u002A\u00AF\u0060\u002A\u002A\u00AF"},
        {AOL_STYLER(StyleTopLineStars), u"\u00AF\u00AF\u00AF\u00AF", u"\u0060\u002A\u002A\u00AF\u00AF"},
        // The pattern's own last macron and the two left over make three, but are not replaced again.
        {AOL_STYLER(StyleTopLineStars), u"\u00AF\u00AF\u00AF\u00AF\u00AF",
         u"\u0060\u002A\u002A\u00AF\u00AF\u00AF"},
        {AOL_STYLER(StyleTopLineBubbles), u"\u00AF\u00AF\u00AF", u"\u00BA\u00B0\u00B0\u00B0\u0027"},
        {AOL_STYLER(StyleTopLineDots), u"x\u00AF\u00AF\u00AFx", u"x\u00B0\u0027\u00B0\u0027\u00B0\u0027x"},
        {AOL_STYLER(StyleTopLineQuotes), u"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF",
         u"\u201D\u2018\u201D\u2018\u201D\u2018\u201D\u2018\u201D\u2018\u201D\u2018"},
        {AOL_STYLER(StyleTopLineTicks), u"\u00AF\u00AF\u00AF\u00AF\u00AF",
         u"\u00AA\u2018\u00AA\u2018\u00AA\u2018\u00AF\u00AF"},
        {AOL_STYLER(StyleTopLineDip), u"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF",
         u"\u00AF\u0060\u0076\u00B4\u00AF\u00AF\u0060\u0076\u00B4\u00AF\u00AF"},
        {AOL_STYLER(StyleTopLineZigzag), u"\u00AF\u00AF\u00AF\u00AF\u00AF",
         u"\u00AF\u005C\u002C\u002F\u00AF\u0027\u0076\u0027"},
        {AOL_STYLER(StyleTopLineArms), u"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF",
         u"\u00AF\u005C\u0028\u00AF\u0029\u002F\u0022\u00AF\u00AF"},
        {AOL_STYLER(StyleBaseLineCurl), u"______",
         u"\u005F\u0027\u0029\u005C\u002E\u005F\u0027\u0029\u005C\u002E"},
        {AOL_STYLER(StyleBaseLineHats), u"___", u"\u00EE\u002C\u00EE\u002C\u00EE\u002C"},
        {AOL_STYLER(StyleBaseLineCommas), u"____", u"\u002D\u201A\u201E\u201A\u00B8\u201A_"},
        {AOL_STYLER(StyleBaseLineSpikes), u"___", u"\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1"},
        {AOL_STYLER(StyleBaseLineCedillas), u"___", u"\u00B8\u201A\u00B8\u201A\u00B8\u201A"},
        {AOL_STYLER(StyleSlashParens), u"/x\\", u"(x)"},
        {AOL_STYLER(StyleSlashBraces), u"/x\\", u"{x}"},
        {AOL_STYLER(StyleSlashBrackets), u"\\x/", u"]x["},
        {AOL_STYLER(StyleBracketSlashes), u"{[(x)]}", u"///x\\\\\\"},
        {AOL_STYLER(StyleSemicolonBars), u"a | b", u"a;|;b"},
        // The bar between the two runs serves both steps.
        {AOL_STYLER(StyleDashBars), u"   |   ", u"-=|=-"},
        {AOL_STYLER(StyleWingBars), u"      |      ", u"--^v^|^v^--"},
        {AOL_STYLER(StyleBarCorners), u"|\u00AF\u00AF\u00AF \u00A6\u00AF\u00AF",
         u"|\u0027\u02DC\u00AF\u00AF \u00A6\u0027\u02DC\u00AF"},
        // The first step takes the slash, so the third never sees its space on the left.
        {AOL_STYLER(StyleCurvedSlashes), u" / ", u" \u002C\u00B4"},
        {AOL_STYLER(StyleCurvedSlashes), u"a \\b\\ c", u"a\u0060\u002Cb\u0060\u002Cc"},
        // Semicolons become colons last, after the curves.
        {AOL_STYLER(StyleCurvedOutline), u"| / ;", u"\u00A6 \u002C\u00B4\u003A"},
        {AOL_STYLER(StylePlainOutline), u"\u00A6\u002C\u00B4\u0060\u002C\u003A", u"|/  \\;"},
        {AOL_STYLER(StyleDottedOutline), u"\u00AF/\\|_\u00A6", u"\u00A8\u00A8.\u00B7\u00B7.:..:"},
        // Bars become broken bars first; longer runs of spaces are shaded before shorter ones.
        {AOL_STYLER(StyleShadedEdges), u" |", u";\u00A6"},
        {AOL_STYLER(StyleShadedEdges), u"   |", u".:;\u00A6"},
        {AOL_STYLER(StyleShadedEdges), u"    /", u" .:;/"},
        {AOL_STYLER(StyleShadedEdges), u"  \\ '  \u00A6", u":;\\;':;\u00A6"},
    };
    for (const StylerCase& c : cases)
        ExpectStyled(c);
}

TEST(Stylers, TextWithoutTheirFindsComesBackUnchanged) {
    for (const NamedStyler& styler : kAllStylers) {
        ExpectStyled({styler, u"Abc-123\r\n", u"Abc-123\r\n"});
        ExpectStyled({styler, u"", u""});
    }
}

// Every step of every styler, each styler's finds in the order it replaces them: each step's find alone
// between two letters that no step touches, as the whole styler leaves it (an outcome the step is needed
// for: without it the text would come out otherwise), then, for a styler of several steps, all its finds
// in one text, where later steps meet what earlier ones wrote.
TEST(Stylers, EveryStepOfEveryStylerRuns) {
    struct Series {
        NamedStyler styler;
        std::vector<std::pair<std::u16string_view, std::u16string_view>> cases;  // text, styled
    };
    const Series series[] = {
        {AOL_STYLER(StyleNoSpaces), {{u"x x", u"xx"}}},
        {AOL_STYLER(StyleBrokenBars), {{u"x|x", u"x\u00A6x"}}},
        {AOL_STYLER(StyleTopLineTwist), {{u"x\u00AF\u00AF\u00AFx", u"x`'\u00AF`\u201Cx"}}},
        {AOL_STYLER(StyleTopLineStars), {{u"x\u00AF\u00AF\u00AFx", u"x`**\u00AFx"}}},
        {AOL_STYLER(StyleTopLineBubbles), {{u"x\u00AF\u00AF\u00AFx", u"x\u00BA\u00B0\u00B0\u00B0'x"}}},
        {AOL_STYLER(StyleTopLineDots), {{u"x\u00AF\u00AF\u00AFx", u"x\u00B0'\u00B0'\u00B0'x"}}},
        {AOL_STYLER(StyleTopLineQuotes),
         {{u"x\u00AF\u00AF\u00AFx", u"x\u201D\u2018\u201D\u2018\u201D\u2018x"}}},
        {AOL_STYLER(StyleTopLineTicks),
         {{u"x\u00AF\u00AF\u00AFx", u"x\u00AA\u2018\u00AA\u2018\u00AA\u2018x"}}},
        {AOL_STYLER(StyleTopLineDip), {{u"x\u00AF\u00AF\u00AF\u00AFx", u"x\u00AF`v\u00B4\u00AFx"}}},
        {AOL_STYLER(StyleTopLineZigzag), {{u"x\u00AF\u00AF\u00AF\u00AF\u00AFx", u"x\u00AF\\,/\u00AF'v'x"}}},
        {AOL_STYLER(StyleTopLineArms),
         {{u"x\u00AF\u00AF\u00AF\u00AF\u00AF\u00AFx", u"x\u00AF\\(\u00AF)/\"\u00AFx"}}},
        {AOL_STYLER(StyleBaseLineCurl), {{u"x___x", u"x_')\\.x"}}},
        {AOL_STYLER(StyleBaseLineHats), {{u"x___x", u"x\u00EE,\u00EE,\u00EE,x"}}},
        {AOL_STYLER(StyleBaseLineCommas), {{u"x___x", u"x-\u201A\u201E\u201A\u00B8\u201Ax"}}},
        {AOL_STYLER(StyleBaseLineSpikes), {{u"x___x", u"x\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1x"}}},
        {AOL_STYLER(StyleBaseLineCedillas), {{u"x___x", u"x\u00B8\u201A\u00B8\u201A\u00B8\u201Ax"}}},
        {AOL_STYLER(StyleSlashParens), {{u"x\\x", u"x)x"}, {u"x/x", u"x(x"}, {u"x\\x/x", u"x)x(x"}}},
        {AOL_STYLER(StyleSlashBraces), {{u"x\\x", u"x}x"}, {u"x/x", u"x{x"}, {u"x\\x/x", u"x}x{x"}}},
        {AOL_STYLER(StyleSlashBrackets), {{u"x\\x", u"x]x"}, {u"x/x", u"x[x"}, {u"x\\x/x", u"x]x[x"}}},
        {AOL_STYLER(StyleBracketSlashes),
         {{u"x}x", u"x\\x"},
          {u"x{x", u"x/x"},
          {u"x]x", u"x\\x"},
          {u"x[x", u"x/x"},
          {u"x)x", u"x\\x"},
          {u"x(x", u"x/x"},
          {u"x}x{x]x[x)x(x", u"x\\x/x\\x/x\\x/x"}}},
        {AOL_STYLER(StyleSemicolonBars), {{u"x |x", u"x;|x"}, {u"x| x", u"x|;x"}, {u"x |x| x", u"x;|x|;x"}}},
        {AOL_STYLER(StyleDashBars),
         {{u"x   |x", u"x-=|x"}, {u"x|   x", u"x|=-x"}, {u"x   |x|   x", u"x-=|x|=-x"}}},
        {AOL_STYLER(StyleWingBars),
         {{u"x      |x", u"x--^v^|x"},
          {u"x|      x", u"x|^v^--x"},
          {u"x      |x|      x", u"x--^v^|x|^v^--x"}}},
        {AOL_STYLER(StyleBarCorners),
         {{u"x|\u00AF\u00AFx", u"x|'\u02DC\u00AFx"},
          {u"x\u00A6\u00AF\u00AFx", u"x\u00A6'\u02DC\u00AFx"},
          {u"x|\u00AF\u00AFx\u00A6\u00AF\u00AFx", u"x|'\u02DC\u00AFx\u00A6'\u02DC\u00AFx"}}},
        {AOL_STYLER(StyleCurvedSlashes),
         {{u"x/ x", u"x,\u00B4x"},
          {u"x\\ x", u"x`,x"},
          {u"x /x", u"x,\u00B4x"},
          {u"x \\x", u"x`,x"},
          {u"x/ x\\ x /x \\x", u"x,\u00B4x`,x,\u00B4x`,x"}}},
        {AOL_STYLER(StyleCurvedOutline),
         {{u"x|x", u"x\u00A6x"},
          {u"x/ x", u"x,\u00B4x"},
          {u"x\\ x", u"x`,x"},
          {u"x /x", u"x,\u00B4x"},
          {u"x \\x", u"x`,x"},
          {u"x;x", u"x:x"},
          {u"x|x/ x\\ x /x \\x;x", u"x\u00A6x,\u00B4x`,x,\u00B4x`,x:x"}}},
        {AOL_STYLER(StylePlainOutline),
         {{u"x\u00A6x", u"x|x"},
          {u"x,\u00B4x", u"x/ x"},
          {u"x`,x", u"x \\x"},
          {u"x:x", u"x;x"},
          {u"x\u00A6x,\u00B4x`,x:x", u"x|x/ x \\x;x"}}},
        {AOL_STYLER(StyleDottedOutline),
         {{u"x\u00AFx", u"x\u00A8\u00A8x"},
          {u"x/x", u"x.\u00B7x"},
          {u"x\\x", u"x\u00B7.x"},
          {u"x|x", u"x:x"},
          {u"x_x", u"x..x"},
          {u"x\u00A6x", u"x:x"},
          {u"x\u00AFx/x\\x|x_x\u00A6x", u"x\u00A8\u00A8x.\u00B7x\u00B7.x:x..x:x"}}},
        {AOL_STYLER(StyleShadedEdges),
         {{u"x|x", u"x\u00A6x"},
          {u"x   \u00A6x", u"x.:;\u00A6x"},
          {u"x  \u00A6x", u"x:;\u00A6x"},
          {u"x \u00A6x", u"x;\u00A6x"},
          {u"x   /x", u"x.:;/x"},
          {u"x  /x", u"x:;/x"},
          {u"x /x", u"x;/x"},
          {u"x   \\x", u"x.:;\\x"},
          {u"x  \\x", u"x:;\\x"},
          {u"x \\x", u"x;\\x"},
          {u"x   'x", u"x.:;'x"},
          {u"x  'x", u"x:;'x"},
          {u"x 'x", u"x;'x"},
          {u"x|x   \u00A6x  \u00A6x \u00A6x   /x  /x /x   \\x  \\x \\x   'x  'x 'x",
           u"x\u00A6x.:;\u00A6x:;\u00A6x;\u00A6x.:;/x:;/x;/x.:;\\x:;\\x;\\x.:;'x:;'x;'x"}}},
    };
    for (const Series& s : series) {
        for (const auto& [text, styled] : s.cases) {
            EXPECT_NE(text, styled) << s.styler.name << ": a case its steps leave alone";
            ExpectStyled({s.styler, text, styled});
        }
    }
    EXPECT_EQ(std::size(series), std::size(kAllStylers)) << "a styler is missing from the series";
}

TEST(Stylers, PairsThatUndoEachOtherOnlyInPart) {
    struct RoundTrip {
        NamedStyler there;
        NamedStyler back;
        std::u16string_view text;
        std::u16string_view expected;
    };
    const RoundTrip cases[] = {
        // Brackets the text held before become slashes too.
        {AOL_STYLER(StyleSlashParens), AOL_STYLER(StyleBracketSlashes), u"[/x\\)", u"//x\\\\"},
        // Spaces swap sides, colons end as semicolons and broken bars as bars.
        {AOL_STYLER(StyleCurvedOutline), AOL_STYLER(StylePlainOutline), u"a /b\\ c:\u00A6", u"a/ b \\c;|"},
    };
    for (const RoundTrip& c : cases) {
        std::u16string text(c.text);
        c.there.run(text);
        const std::u16string result = c.back.run(text);
        EXPECT_TRUE(SameText(result, c.expected))
            << c.there.name << " then " << c.back.name << " of " << Escaped(c.text);
    }
}

}  // namespace
}  // namespace AolAutomation
