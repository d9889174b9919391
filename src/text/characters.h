#pragma once
// Small operations on the characters of a text. Positions count from 1.

#include <cstdint>
#include <string>
#include <string_view>

namespace AolAutomation {

// The one character at position (from 1), or the empty text for a position below 1 or past the end.
std::u16string CharAt(std::u16string_view text, std::int32_t position);

// The characters in reverse order. Nothing is treated specially: CR LF comes out as LF CR, and the two
// halves of a surrogate pair trade places.
std::u16string ReverseText(std::u16string_view text);

// Every character written twice in its place, CR and LF included.
std::u16string DoubleChars(std::u16string_view text);

// The characters before the first ":", or the empty text when there is none or the text begins with it.
std::u16string TextBeforeColon(std::u16string_view text);

// The characters after the first TAB, or the empty text when there is none or it is the last character.
std::u16string TextAfterTab(std::u16string_view text);

}  // namespace AolAutomation
