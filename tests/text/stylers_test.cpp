#include "text/stylers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "text/replace_text.h"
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

// Every step of every styler, each styler's finds and replacements in the order it makes them: each
// step's find, alone between two letters that no step touches, must come out as the whole series makes
// it, and that outcome must need the step, so that no step can change, go or move unnoticed.
TEST(Stylers, EveryStepOfEveryStylerRuns) {
    struct Step {
        std::u16string_view find;
        std::u16string_view replacement;
    };
    struct Series {
        NamedStyler styler;
        std::vector<Step> steps;
    };
    const Series series[] = {
        {AOL_STYLER(StyleNoSpaces), {{u"\u0020", u""}}},
        {AOL_STYLER(StyleBrokenBars), {{u"\u007C", u"\u00A6"}}},
        {AOL_STYLER(StyleTopLineTwist), {{u"\u00AF\u00AF\u00AF", u"\u0060\u0027\u00AF\u0060\u201C"}}},
        {AOL_STYLER(StyleTopLineStars), {{u"\u00AF\u00AF\u00AF", u"\u0060\u002A\u002A\u00AF"}}},
        {AOL_STYLER(StyleTopLineBubbles), {{u"\u00AF\u00AF\u00AF", u"\u00BA\u00B0\u00B0\u00B0\u0027"}}},
        {AOL_STYLER(StyleTopLineDots), {{u"\u00AF\u00AF\u00AF", u"\u00B0\u0027\u00B0\u0027\u00B0\u0027"}}},
        {AOL_STYLER(StyleTopLineQuotes), {{u"\u00AF\u00AF\u00AF", u"\u201D\u2018\u201D\u2018\u201D\u2018"}}},
        {AOL_STYLER(StyleTopLineTicks), {{u"\u00AF\u00AF\u00AF", u"\u00AA\u2018\u00AA\u2018\u00AA\u2018"}}},
        {AOL_STYLER(StyleTopLineDip), {{u"\u00AF\u00AF\u00AF\u00AF", u"\u00AF\u0060\u0076\u00B4\u00AF"}}},
        {AOL_STYLER(StyleTopLineZigzag),
         {{u"\u00AF\u00AF\u00AF\u00AF\u00AF", u"\u00AF\u005C\u002C\u002F\u00AF\u0027\u0076\u0027"}}},
        {AOL_STYLER(StyleTopLineArms),
         {{u"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF", u"\u00AF\u005C\u0028\u00AF\u0029\u002F\u0022\u00AF"}}},
        {AOL_STYLER(StyleBaseLineCurl), {{u"\u005F\u005F\u005F", u"\u005F\u0027\u0029\u005C\u002E"}}},
        {AOL_STYLER(StyleBaseLineHats), {{u"\u005F\u005F\u005F", u"\u00EE\u002C\u00EE\u002C\u00EE\u002C"}}},
        {AOL_STYLER(StyleBaseLineCommas), {{u"\u005F\u005F\u005F", u"\u002D\u201A\u201E\u201A\u00B8\u201A"}}},
        {AOL_STYLER(StyleBaseLineSpikes), {{u"\u005F\u005F\u005F", u"\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1"}}},
        {AOL_STYLER(StyleBaseLineCedillas),
         {{u"\u005F\u005F\u005F", u"\u00B8\u201A\u00B8\u201A\u00B8\u201A"}}},
        {AOL_STYLER(StyleSlashParens), {{u"\u005C", u"\u0029"}, {u"\u002F", u"\u0028"}}},
        {AOL_STYLER(StyleSlashBraces), {{u"\u005C", u"\u007D"}, {u"\u002F", u"\u007B"}}},
        {AOL_STYLER(StyleSlashBrackets), {{u"\u005C", u"\u005D"}, {u"\u002F", u"\u005B"}}},
        {AOL_STYLER(StyleBracketSlashes),
         {{u"\u007D", u"\u005C"},
          {u"\u007B", u"\u002F"},
          {u"\u005D", u"\u005C"},
          {u"\u005B", u"\u002F"},
          {u"\u0029", u"\u005C"},
          {u"\u0028", u"\u002F"}}},
        {AOL_STYLER(StyleSemicolonBars),
         {{u"\u0020\u007C", u"\u003B\u007C"}, {u"\u007C\u0020", u"\u007C\u003B"}}},
        {AOL_STYLER(StyleDashBars),
         {{u"\u0020\u0020\u0020\u007C", u"\u002D\u003D\u007C"},
          {u"\u007C\u0020\u0020\u0020", u"\u007C\u003D\u002D"}}},
        {AOL_STYLER(StyleWingBars),
         {{u"\u0020\u0020\u0020\u0020\u0020\u0020\u007C", u"\u002D\u002D\u005E\u0076\u005E\u007C"},
          {u"\u007C\u0020\u0020\u0020\u0020\u0020\u0020", u"\u007C\u005E\u0076\u005E\u002D\u002D"}}},
        {AOL_STYLER(StyleBarCorners),
         {{u"\u007C\u00AF\u00AF", u"\u007C\u0027\u02DC\u00AF"},
          {u"\u00A6\u00AF\u00AF", u"\u00A6\u0027\u02DC\u00AF"}}},
        {AOL_STYLER(StyleCurvedSlashes),
         {{u"\u002F\u0020", u"\u002C\u00B4"},
          {u"\u005C\u0020", u"\u0060\u002C"},
          {u"\u0020\u002F", u"\u002C\u00B4"},
          {u"\u0020\u005C", u"\u0060\u002C"}}},
        {AOL_STYLER(StyleCurvedOutline),
         {{u"\u007C", u"\u00A6"},
          {u"\u002F\u0020", u"\u002C\u00B4"},
          {u"\u005C\u0020", u"\u0060\u002C"},
          {u"\u0020\u002F", u"\u002C\u00B4"},
          {u"\u0020\u005C", u"\u0060\u002C"},
          {u"\u003B", u"\u003A"}}},
        {AOL_STYLER(StylePlainOutline),
         {{u"\u00A6", u"\u007C"},
          {u"\u002C\u00B4", u"\u002F\u0020"},
          {u"\u0060\u002C", u"\u0020\u005C"},
          {u"\u003A", u"\u003B"}}},
        {AOL_STYLER(StyleDottedOutline),
         {{u"\u00AF", u"\u00A8\u00A8"},
          {u"\u002F", u"\u002E\u00B7"},
          {u"\u005C", u"\u00B7\u002E"},
          {u"\u007C", u"\u003A"},
          {u"\u005F", u"\u002E\u002E"},
          {u"\u00A6", u"\u003A"}}},
        {AOL_STYLER(StyleShadedEdges),
         {{u"\u007C", u"\u00A6"},
          {u"\u0020\u0020\u0020\u00A6", u"\u002E\u003A\u003B\u00A6"},
          {u"\u0020\u0020\u00A6", u"\u003A\u003B\u00A6"},
          {u"\u0020\u00A6", u"\u003B\u00A6"},
          {u"\u0020\u0020\u0020\u002F", u"\u002E\u003A\u003B\u002F"},
          {u"\u0020\u0020\u002F", u"\u003A\u003B\u002F"},
          {u"\u0020\u002F", u"\u003B\u002F"},
          {u"\u0020\u0020\u0020\u005C", u"\u002E\u003A\u003B\u005C"},
          {u"\u0020\u0020\u005C", u"\u003A\u003B\u005C"},
          {u"\u0020\u005C", u"\u003B\u005C"},
          {u"\u0020\u0020\u0020\u0027", u"\u002E\u003A\u003B\u0027"},
          {u"\u0020\u0020\u0027", u"\u003A\u003B\u0027"},
          {u"\u0020\u0027", u"\u003B\u0027"}}},
    };
    auto runSteps = [](std::u16string text, const std::vector<Step>& steps, std::size_t skipped) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (k != skipped) ReplaceText(text, steps[k].find, steps[k].replacement);
        }
        return text;
    };
    for (const Series& s : series) {
        std::u16string all = u"x";
        for (std::size_t k = 0; k < s.steps.size(); ++k) {
            const std::u16string text = u"x" + std::u16string(s.steps[k].find) + u"x";
            const std::u16string expected = runSteps(text, s.steps, s.steps.size());
            ASSERT_NE(expected, runSteps(text, s.steps, k)) << s.styler.name << " step " << k + 1 << " shows";
            ExpectStyled({s.styler, text, expected});
            all += std::u16string(s.steps[k].find) + u"x";
        }
        // All the finds in one text, where later steps meet what earlier ones wrote.
        ExpectStyled({s.styler, all, runSteps(all, s.steps, s.steps.size())});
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
