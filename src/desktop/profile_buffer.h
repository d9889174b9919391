#pragma once
// How a private-profile read hands back its value: as much as fits before the closing NUL.

#include <cstdint>
#include <span>
#include <string_view>

namespace AolAutomation {

// Copies at most buffer.size() - 1 bytes of `value` and a NUL; gives the number copied. An empty buffer
// takes nothing.
std::uint32_t FillProfileBuffer(std::string_view value, std::span<char> buffer);

}  // namespace AolAutomation
