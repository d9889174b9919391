// The simulated desktop's screen and the cursor on it.

#include "platform/sim/sim_screen.h"

#include <algorithm>

#include "client/win_constants.h"

namespace AolAutomation::Sim {

void SimScreen::SetScreenSize(std::int32_t width, std::int32_t height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

bool SimScreen::GetCursorPos(Point& point) const {
    point = cursor_;
    return true;
}

bool SimScreen::SetCursorPos(std::int32_t x, std::int32_t y) {
    // Pinned to the screen, as the window system does.
    cursor_.x = std::clamp(x, 0, screenWidth_ - 1);
    cursor_.y = std::clamp(y, 0, screenHeight_ - 1);
    return true;
}

std::int32_t SimScreen::GetSystemMetrics(std::int32_t index) const {
    if (index == SM_CXSCREEN) return screenWidth_;
    if (index == SM_CYSCREEN) return screenHeight_;
    return 0;
}

}  // namespace AolAutomation::Sim
