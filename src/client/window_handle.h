#pragma once
// Handles as the window system gives them: 32-bit values, 0 meaning none.

#include <cstdint>

namespace AolAutomation {

using WindowHandle = std::uint32_t;
using MenuHandle = std::uint32_t;
using ProcessHandle = std::uint32_t;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace AolAutomation
