#pragma once
// The steps of each text styler, in the order they run.

#include <span>
#include <string_view>

namespace AolAutomation {

// One ReplaceText call: every occurrence of find becomes replacement.
struct StylerStep {
    std::u16string_view find;
    std::u16string_view replacement;
};

namespace StylerTables {

extern const std::span<const StylerStep> kNoSpaces;
extern const std::span<const StylerStep> kBrokenBars;
extern const std::span<const StylerStep> kTopLineTwist;
extern const std::span<const StylerStep> kTopLineStars;
extern const std::span<const StylerStep> kTopLineBubbles;
extern const std::span<const StylerStep> kTopLineDots;
extern const std::span<const StylerStep> kTopLineQuotes;
extern const std::span<const StylerStep> kTopLineTicks;
extern const std::span<const StylerStep> kTopLineDip;
extern const std::span<const StylerStep> kTopLineZigzag;
extern const std::span<const StylerStep> kTopLineArms;
extern const std::span<const StylerStep> kBaseLineCurl;
extern const std::span<const StylerStep> kBaseLineHats;
extern const std::span<const StylerStep> kBaseLineCommas;
extern const std::span<const StylerStep> kBaseLineSpikes;
extern const std::span<const StylerStep> kBaseLineCedillas;
extern const std::span<const StylerStep> kSlashParens;
extern const std::span<const StylerStep> kSlashBraces;
extern const std::span<const StylerStep> kSlashBrackets;
extern const std::span<const StylerStep> kBracketSlashes;
extern const std::span<const StylerStep> kSemicolonBars;
extern const std::span<const StylerStep> kDashBars;
extern const std::span<const StylerStep> kWingBars;
extern const std::span<const StylerStep> kBarCorners;
extern const std::span<const StylerStep> kCurvedSlashes;
extern const std::span<const StylerStep> kCurvedOutline;
extern const std::span<const StylerStep> kPlainOutline;
extern const std::span<const StylerStep> kDottedOutline;
extern const std::span<const StylerStep> kShadedEdges;

}  // namespace StylerTables

}  // namespace AolAutomation
