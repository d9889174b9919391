#pragma once
// Turning a text upside down.

#include <string>

namespace AolAutomation {

// The text upside down: its lines (split at CR, with CR and LF removed) in reverse order joined by CR LF,
// and then, in this order: "/" and "\" exchanged, U+00AF and "_" exchanged, "," and "'" exchanged, ",,"
// made ",", U+0060 made ",", U+00B4 and "." exchanged, U+2018 made ".", U+2019 made ",", U+02C6 and U+00B8
// exchanged, U+201E and the double quotation mark exchanged. Two apostrophes in a row thus end as one
// comma. Lets the window system deliver pending messages before it takes each line.
// The caller's text is set to the result, and the caller's variable is returned; the empty text stays
// empty.
std::u16string& FlipText(std::u16string& text);

}  // namespace AolAutomation
