#pragma once
// Handles as the window system gives them: 32-bit values, 0 meaning none.

#include <cstdint>

namespace AolAutomation {

using WindowHandle = std::uint32_t;   // A window; 0 for none.
using MenuHandle = std::uint32_t;     // A menu or popup menu; 0 for none.
using ProcessHandle = std::uint32_t;  // An opened process, to be closed once; 0 for none.

// A point on the screen, such as the cursor's position, in pixels from the screen's top left corner.
struct Point {
    std::int32_t x = 0;  // Pixels to the right of the screen's left edge.
    std::int32_t y = 0;  // Pixels below the screen's top edge.
    // Equal when both coordinates are.
    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace AolAutomation
