#pragma once
// Reading an argument's word as the value a routine takes. Each gives nothing for a word it cannot read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AolCtl {

// A whole number in decimal, with an optional sign, that fits 32 bits.
std::optional<std::int32_t> ReadNumber(std::string_view word);
// A 32-bit value in decimal or in hex after "0x".
std::optional<std::uint32_t> ReadHandle(std::string_view word);
// true/false, yes/no, on/off or 1/0, ignoring case.
std::optional<bool> ReadBool(std::string_view word);
// Values as ReadHandle reads them, separated by commas; the empty word is no keys.
std::optional<std::vector<std::uint32_t>> ReadKeys(std::string_view word);
// Items separated by line feeds; the empty word is no items.
std::vector<std::u16string> ReadItems(std::string_view word);
// "LEFT,TOP", each a number of twips (a fraction allowed).
std::optional<std::pair<double, double>> ReadEdges(std::string_view word);
// A number of seconds: plain decimal, a fraction allowed, from 0 to a day.
std::optional<double> ReadSeconds(std::string_view word);

// Whether the word is written as a whole number (a sign, then digits, or 0x and hex digits) whatever its
// size: a word ReadNumber or ReadHandle refuses that is one is out of range.
bool WrittenAsWholeNumber(std::string_view word);
// Whether the bytes are UTF-8 throughout.
bool IsUtf8(std::string_view bytes);

}  // namespace AolCtl
