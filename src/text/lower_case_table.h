#pragma once
// The generated lower-case tables (lower_case_table.cpp); read only by the text routines.

#include <cstddef>
#include <cstdint>

namespace AolAutomation::LowerCaseTable {

// Block of deltas for each high byte of a character.
extern const std::uint8_t kBlockOf[256];
// Deltas by block and low byte: the lowered character is the character plus its delta, modulo 2^16.
extern const std::uint16_t kDeltas[][256];

// A character that lowering changes, with its lower-case form.
struct CasePair {
    char16_t lower;   // The lower-case form of source.
    char16_t source;  // The character that lowering changes.
};
// Every such character, sorted by lower-case form and then by character.
extern const CasePair kCasePairs[];
// How many pairs kCasePairs holds.
extern const std::size_t kCasePairCount;

// The lower-case form of c; ASCII, the commonest case, without a table look-up.
inline char16_t Lowered(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 0x20) : c;
    return static_cast<char16_t>(c + kDeltas[kBlockOf[c >> 8]][c & 0xFF]);
}

}  // namespace AolAutomation::LowerCaseTable
