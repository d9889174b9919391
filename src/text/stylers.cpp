#include "text/stylers.h"

#include "text/replace_text.h"

namespace AolAutomation {

std::u16string& RunStylerSteps(std::u16string& text, std::span<const StylerStep> steps) {
    for (const StylerStep& step : steps)
        ReplaceText(text, step.find, step.replacement);
    return text;
}

std::u16string& StyleNoSpaces(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kNoSpaces);
}
std::u16string& StyleBrokenBars(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kBrokenBars);
}
std::u16string& StyleTopLineTwist(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kTopLineTwist);
}
std::u16string& StyleTopLineStars(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kTopLineStars);
}
std::u16string& StyleTopLineBubbles(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kTopLineBubbles);
}
std::u16string& StyleTopLineDots(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kTopLineDots);
}
std::u16string& StyleTopLineQuotes(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kTopLineQuotes);
}
std::u16string& StyleTopLineTicks(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kTopLineTicks);
}
std::u16string& StyleTopLineDip(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kTopLineDip);
}
std::u16string& StyleTopLineZigzag(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kTopLineZigzag);
}
std::u16string& StyleTopLineArms(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kTopLineArms);
}
std::u16string& StyleBaseLineCurl(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kBaseLineCurl);
}
std::u16string& StyleBaseLineHats(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kBaseLineHats);
}
std::u16string& StyleBaseLineCommas(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kBaseLineCommas);
}
std::u16string& StyleBaseLineSpikes(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kBaseLineSpikes);
}
std::u16string& StyleBaseLineCedillas(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kBaseLineCedillas);
}
std::u16string& StyleSlashParens(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kSlashParens);
}
std::u16string& StyleSlashBraces(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kSlashBraces);
}
std::u16string& StyleSlashBrackets(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kSlashBrackets);
}
std::u16string& StyleBracketSlashes(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kBracketSlashes);
}
std::u16string& StyleSemicolonBars(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kSemicolonBars);
}
std::u16string& StyleDashBars(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kDashBars);
}
std::u16string& StyleWingBars(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kWingBars);
}
std::u16string& StyleBarCorners(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kBarCorners);
}
std::u16string& StyleCurvedSlashes(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kCurvedSlashes);
}
std::u16string& StyleCurvedOutline(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kCurvedOutline);
}
std::u16string& StylePlainOutline(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kPlainOutline);
}
std::u16string& StyleDottedOutline(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kDottedOutline);
}
std::u16string& StyleShadedEdges(std::u16string& text) {
    return RunStylerSteps(text, StylerTables::kShadedEdges);
}

}  // namespace AolAutomation
