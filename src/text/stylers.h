#pragma once
// Text stylers for chat art made of line-drawing characters. Each runs a fixed series of ReplaceText steps
// (listed with their code points in styler_tables.cpp) on the caller's text, leaves the result in it and
// returns the caller's variable. A text that holds none of a styler's finds comes back unchanged. Runs longer
// than a find are replaced piece by piece from their left end, and a shorter remainder stays as it was.

#include <span>
#include <string>

#include "text/styler_tables.h"

namespace AolAutomation {

// Runs the steps in order, each on the result of the one before; the caller's text holds the result.
std::u16string& RunStylerSteps(std::u16string& text, std::span<const StylerStep> steps);

// Removes every space.
std::u16string& StyleNoSpaces(std::u16string& text);
// Bars become broken bars.
std::u16string& StyleBrokenBars(std::u16string& text);

// Top lines: runs of macrons (U+00AF) become a pattern, three macrons at a time unless said otherwise.
std::u16string& StyleTopLineTwist(std::u16string& text);
std::u16string& StyleTopLineStars(std::u16string& text);
std::u16string& StyleTopLineBubbles(std::u16string& text);
std::u16string& StyleTopLineDots(std::u16string& text);
std::u16string& StyleTopLineQuotes(std::u16string& text);
std::u16string& StyleTopLineTicks(std::u16string& text);
// Top line: runs of macrons become a dip, four macrons at a time.
std::u16string& StyleTopLineDip(std::u16string& text);
// Top line: runs of macrons become a zigzag, five macrons at a time.
std::u16string& StyleTopLineZigzag(std::u16string& text);
// Top line: runs of macrons become raised arms, six macrons at a time.
std::u16string& StyleTopLineArms(std::u16string& text);

// Base lines: runs of underscores become a pattern, three at a time.
std::u16string& StyleBaseLineCurl(std::u16string& text);
std::u16string& StyleBaseLineHats(std::u16string& text);
std::u16string& StyleBaseLineCommas(std::u16string& text);
std::u16string& StyleBaseLineSpikes(std::u16string& text);
std::u16string& StyleBaseLineCedillas(std::u16string& text);

// Backslashes become closing parentheses and slashes opening ones.
std::u16string& StyleSlashParens(std::u16string& text);
// Backslashes become closing braces and slashes opening ones.
std::u16string& StyleSlashBraces(std::u16string& text);
// Backslashes become closing square brackets and slashes opening ones.
std::u16string& StyleSlashBrackets(std::u16string& text);
// Every closing bracket of any kind becomes a backslash and every opening one a slash.
std::u16string& StyleBracketSlashes(std::u16string& text);

// A space beside a bar becomes a semicolon.
std::u16string& StyleSemicolonBars(std::u16string& text);
// Three spaces beside a bar become "-=" or "=-".
std::u16string& StyleDashBars(std::u16string& text);
// Six spaces beside a bar become "--^v^" or "^v^--".
std::u16string& StyleWingBars(std::u16string& text);
// A bar or broken bar followed by two macrons gets a tilde corner.
std::u16string& StyleBarCorners(std::u16string& text);
// A slash or backslash with a space beside it becomes a curve.
std::u16string& StyleCurvedSlashes(std::u16string& text);
// Broken bars, curved slashes, and colons for semicolons.
std::u16string& StyleCurvedOutline(std::u16string& text);
// Back from curves to plain bars and slashes, and semicolons for colons; undoes StyleCurvedOutline only in
// part, since a curve does not tell on which side its slash had its space.
std::u16string& StylePlainOutline(std::u16string& text);
// Macrons, slashes, bars, underscores and broken bars become dots.
std::u16string& StyleDottedOutline(std::u16string& text);
// Bars become broken bars, and the run of up to three spaces in front of a broken bar, slash, backslash
// or apostrophe becomes shading.
std::u16string& StyleShadedEdges(std::u16string& text);

}  // namespace AolAutomation
