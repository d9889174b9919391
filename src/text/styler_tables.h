#pragma once
// The steps of each text styler, in the order they run.

#include <span>
#include <string_view>

namespace AolAutomation {

// One ReplaceText call: every occurrence of find becomes replacement.
struct StylerStep {
    std::u16string_view find;         // The text looked for, matched regardless of letter case.
    std::u16string_view replacement;  // What each occurrence becomes, as written; empty deletes it.
};

namespace StylerTables {

extern const std::span<const StylerStep> kNoSpaces;          // The steps of StyleNoSpaces.
extern const std::span<const StylerStep> kBrokenBars;        // The steps of StyleBrokenBars.
extern const std::span<const StylerStep> kTopLineTwist;      // The steps of StyleTopLineTwist.
extern const std::span<const StylerStep> kTopLineStars;      // The steps of StyleTopLineStars.
extern const std::span<const StylerStep> kTopLineBubbles;    // The steps of StyleTopLineBubbles.
extern const std::span<const StylerStep> kTopLineDots;       // The steps of StyleTopLineDots.
extern const std::span<const StylerStep> kTopLineQuotes;     // The steps of StyleTopLineQuotes.
extern const std::span<const StylerStep> kTopLineTicks;      // The steps of StyleTopLineTicks.
extern const std::span<const StylerStep> kTopLineDip;        // The steps of StyleTopLineDip.
extern const std::span<const StylerStep> kTopLineZigzag;     // The steps of StyleTopLineZigzag.
extern const std::span<const StylerStep> kTopLineArms;       // The steps of StyleTopLineArms.
extern const std::span<const StylerStep> kBaseLineCurl;      // The steps of StyleBaseLineCurl.
extern const std::span<const StylerStep> kBaseLineHats;      // The steps of StyleBaseLineHats.
extern const std::span<const StylerStep> kBaseLineCommas;    // The steps of StyleBaseLineCommas.
extern const std::span<const StylerStep> kBaseLineSpikes;    // The steps of StyleBaseLineSpikes.
extern const std::span<const StylerStep> kBaseLineCedillas;  // The steps of StyleBaseLineCedillas.
extern const std::span<const StylerStep> kSlashParens;       // The steps of StyleSlashParens.
extern const std::span<const StylerStep> kSlashBraces;       // The steps of StyleSlashBraces.
extern const std::span<const StylerStep> kSlashBrackets;     // The steps of StyleSlashBrackets.
extern const std::span<const StylerStep> kBracketSlashes;    // The steps of StyleBracketSlashes.
extern const std::span<const StylerStep> kSemicolonBars;     // The steps of StyleSemicolonBars.
extern const std::span<const StylerStep> kDashBars;          // The steps of StyleDashBars.
extern const std::span<const StylerStep> kWingBars;          // The steps of StyleWingBars.
extern const std::span<const StylerStep> kBarCorners;        // The steps of StyleBarCorners.
extern const std::span<const StylerStep> kCurvedSlashes;     // The steps of StyleCurvedSlashes.
extern const std::span<const StylerStep> kCurvedOutline;     // The steps of StyleCurvedOutline.
extern const std::span<const StylerStep> kPlainOutline;      // The steps of StylePlainOutline.
extern const std::span<const StylerStep> kDottedOutline;     // The steps of StyleDottedOutline.
extern const std::span<const StylerStep> kShadedEdges;       // The steps of StyleShadedEdges.

}  // namespace StylerTables

}  // namespace AolAutomation
