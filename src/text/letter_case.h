#pragma once
// Letter case of UTF-16 text, one character at a time.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace AolAutomation {

// The lower-case form of one character: Unicode's simple lower-case mapping on the Basic Multilingual
// Plane, always one character for one, so lowering never changes the length of a text. Characters that
// have no lower-case form, surrogate halves among them, come back unchanged.
char16_t LowerCaseChar(char16_t c);

// Writes the lower-case form of count characters from source to destination. Both may be the same buffer.
void LowerCaseChars(const char16_t* source, std::size_t count, char16_t* destination);

// The text with every character lowered by LowerCaseChar.
std::u16string LowerCaseText(std::u16string_view text);

// The characters whose lower-case form is one given character, as CaseVariantsOf finds them.
struct CaseVariants {
    std::array<char16_t, 3> chars{};  // The characters found, in the first count places; the rest hold 0.
    std::size_t count = 0;            // How many places of chars are used, 0 to 3.
};

// The characters whose lower-case form is lower: lower itself first when it is its own lower-case form,
// then the others in code order. There are at most three (k, K and the Kelvin sign); a character that is
// no character's lower-case form, such as an upper-case letter, gives none (count 0).
CaseVariants CaseVariantsOf(char16_t lower);

}  // namespace AolAutomation
