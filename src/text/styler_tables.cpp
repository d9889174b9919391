#include "text/styler_tables.h"

// Every character is written as its code point: several of them look alike (U+002C and U+201A; U+0027,
// U+0060 and U+00B4).

namespace AolAutomation::StylerTables {

namespace {

constexpr StylerStep kNoSpacesSteps[] = {
    {u"\u0020", u""},
};

constexpr StylerStep kBrokenBarsSteps[] = {
    {u"\u007C", u"\u00A6"},
};

constexpr StylerStep kTopLineTwistSteps[] = {
    {u"\u00AF\u00AF\u00AF", u"\u0060\u0027\u00AF\u0060\u201C"},
};

constexpr StylerStep kTopLineStarsSteps[] = {
    {u"\u00AF\u00AF\u00AF", u"\u0060\u002A\u002A\u00AF"},
};

constexpr StylerStep kTopLineBubblesSteps[] = {
    {u"\u00AF\u00AF\u00AF", u"\u00BA\u00B0\u00B0\u00B0\u0027"},
};

constexpr StylerStep kTopLineDotsSteps[] = {
    {u"\u00AF\u00AF\u00AF", u"\u00B0\u0027\u00B0\u0027\u00B0\u0027"},
};

constexpr StylerStep kTopLineQuotesSteps[] = {
    {u"\u00AF\u00AF\u00AF", u"\u201D\u2018\u201D\u2018\u201D\u2018"},
};

constexpr StylerStep kTopLineTicksSteps[] = {
    {u"\u00AF\u00AF\u00AF", u"\u00AA\u2018\u00AA\u2018\u00AA\u2018"},
};

constexpr StylerStep kTopLineDipSteps[] = {
    {u"\u00AF\u00AF\u00AF\u00AF", u"\u00AF\u0060\u0076\u00B4\u00AF"},
};

constexpr StylerStep kTopLineZigzagSteps[] = {
    {u"\u00AF\u00AF\u00AF\u00AF\u00AF", u"\u00AF\u005C\u002C\u002F\u00AF\u0027\u0076\u0027"},
};

constexpr StylerStep kTopLineArmsSteps[] = {
    {u"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF", u"\u00AF\u005C\u0028\u00AF\u0029\u002F\u0022\u00AF"},
};

constexpr StylerStep kBaseLineCurlSteps[] = {
    {u"\u005F\u005F\u005F", u"\u005F\u0027\u0029\u005C\u002E"},
};

constexpr StylerStep kBaseLineHatsSteps[] = {
    {u"\u005F\u005F\u005F", u"\u00EE\u002C\u00EE\u002C\u00EE\u002C"},
};

constexpr StylerStep kBaseLineCommasSteps[] = {
    {u"\u005F\u005F\u005F", u"\u002D\u201A\u201E\u201A\u00B8\u201A"},
};

constexpr StylerStep kBaseLineSpikesSteps[] = {
    {u"\u005F\u005F\u005F", u"\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1"},
};

constexpr StylerStep kBaseLineCedillasSteps[] = {
    {u"\u005F\u005F\u005F", u"\u00B8\u201A\u00B8\u201A\u00B8\u201A"},
};

constexpr StylerStep kSlashParensSteps[] = {
    {u"\u005C", u"\u0029"},
    {u"\u002F", u"\u0028"},
};

constexpr StylerStep kSlashBracesSteps[] = {
    {u"\u005C", u"\u007D"},
    {u"\u002F", u"\u007B"},
};

constexpr StylerStep kSlashBracketsSteps[] = {
    {u"\u005C", u"\u005D"},
    {u"\u002F", u"\u005B"},
};

constexpr StylerStep kBracketSlashesSteps[] = {
    {u"\u007D", u"\u005C"}, {u"\u007B", u"\u002F"}, {u"\u005D", u"\u005C"},
    {u"\u005B", u"\u002F"}, {u"\u0029", u"\u005C"}, {u"\u0028", u"\u002F"},
};

constexpr StylerStep kSemicolonBarsSteps[] = {
    {u"\u0020\u007C", u"\u003B\u007C"},
    {u"\u007C\u0020", u"\u007C\u003B"},
};

constexpr StylerStep kDashBarsSteps[] = {
    {u"\u0020\u0020\u0020\u007C", u"\u002D\u003D\u007C"},
    {u"\u007C\u0020\u0020\u0020", u"\u007C\u003D\u002D"},
};

constexpr StylerStep kWingBarsSteps[] = {
    {u"\u0020\u0020\u0020\u0020\u0020\u0020\u007C", u"\u002D\u002D\u005E\u0076\u005E\u007C"},
    {u"\u007C\u0020\u0020\u0020\u0020\u0020\u0020", u"\u007C\u005E\u0076\u005E\u002D\u002D"},
};

constexpr StylerStep kBarCornersSteps[] = {
    {u"\u007C\u00AF\u00AF", u"\u007C\u0027\u02DC\u00AF"},
    {u"\u00A6\u00AF\u00AF", u"\u00A6\u0027\u02DC\u00AF"},
};

constexpr StylerStep kCurvedSlashesSteps[] = {
    {u"\u002F\u0020", u"\u002C\u00B4"},
    {u"\u005C\u0020", u"\u0060\u002C"},
    {u"\u0020\u002F", u"\u002C\u00B4"},
    {u"\u0020\u005C", u"\u0060\u002C"},
};

constexpr StylerStep kCurvedOutlineSteps[] = {
    {u"\u007C", u"\u00A6"},
    {u"\u002F\u0020", u"\u002C\u00B4"},
    {u"\u005C\u0020", u"\u0060\u002C"},
    {u"\u0020\u002F", u"\u002C\u00B4"},
    {u"\u0020\u005C", u"\u0060\u002C"},
    {u"\u003B", u"\u003A"},
};

constexpr StylerStep kPlainOutlineSteps[] = {
    {u"\u00A6", u"\u007C"},
    {u"\u002C\u00B4", u"\u002F\u0020"},
    {u"\u0060\u002C", u"\u0020\u005C"},
    {u"\u003A", u"\u003B"},
};

constexpr StylerStep kDottedOutlineSteps[] = {
    {u"\u00AF", u"\u00A8\u00A8"}, {u"\u002F", u"\u002E\u00B7"}, {u"\u005C", u"\u00B7\u002E"},
    {u"\u007C", u"\u003A"},       {u"\u005F", u"\u002E\u002E"}, {u"\u00A6", u"\u003A"},
};

// Bars become broken bars first so that the shading steps act on both; longer runs of spaces are tried
// first so that the longest run in front of an edge decides its shading.
constexpr StylerStep kShadedEdgesSteps[] = {
    {u"\u007C", u"\u00A6"},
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
    {u"\u0020\u0027", u"\u003B\u0027"},
};

}  // namespace

const std::span<const StylerStep> kNoSpaces{kNoSpacesSteps};
const std::span<const StylerStep> kBrokenBars{kBrokenBarsSteps};
const std::span<const StylerStep> kTopLineTwist{kTopLineTwistSteps};
const std::span<const StylerStep> kTopLineStars{kTopLineStarsSteps};
const std::span<const StylerStep> kTopLineBubbles{kTopLineBubblesSteps};
const std::span<const StylerStep> kTopLineDots{kTopLineDotsSteps};
const std::span<const StylerStep> kTopLineQuotes{kTopLineQuotesSteps};
const std::span<const StylerStep> kTopLineTicks{kTopLineTicksSteps};
const std::span<const StylerStep> kTopLineDip{kTopLineDipSteps};
const std::span<const StylerStep> kTopLineZigzag{kTopLineZigzagSteps};
const std::span<const StylerStep> kTopLineArms{kTopLineArmsSteps};
const std::span<const StylerStep> kBaseLineCurl{kBaseLineCurlSteps};
const std::span<const StylerStep> kBaseLineHats{kBaseLineHatsSteps};
const std::span<const StylerStep> kBaseLineCommas{kBaseLineCommasSteps};
const std::span<const StylerStep> kBaseLineSpikes{kBaseLineSpikesSteps};
const std::span<const StylerStep> kBaseLineCedillas{kBaseLineCedillasSteps};
const std::span<const StylerStep> kSlashParens{kSlashParensSteps};
const std::span<const StylerStep> kSlashBraces{kSlashBracesSteps};
const std::span<const StylerStep> kSlashBrackets{kSlashBracketsSteps};
const std::span<const StylerStep> kBracketSlashes{kBracketSlashesSteps};
const std::span<const StylerStep> kSemicolonBars{kSemicolonBarsSteps};
const std::span<const StylerStep> kDashBars{kDashBarsSteps};
const std::span<const StylerStep> kWingBars{kWingBarsSteps};
const std::span<const StylerStep> kBarCorners{kBarCornersSteps};
const std::span<const StylerStep> kCurvedSlashes{kCurvedSlashesSteps};
const std::span<const StylerStep> kCurvedOutline{kCurvedOutlineSteps};
const std::span<const StylerStep> kPlainOutline{kPlainOutlineSteps};
const std::span<const StylerStep> kDottedOutline{kDottedOutlineSteps};
const std::span<const StylerStep> kShadedEdges{kShadedEdgesSteps};

}  // namespace AolAutomation::StylerTables
