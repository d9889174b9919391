#pragma once
// The simulated desktop's screen: its size in pixels and the cursor on it.

#include <cstdint>

#include "client/window_handle.h"

namespace AolAutomation::Sim {

// A screen of 1024 x 768 pixels unless set, with the cursor at 0, 0.
class SimScreen {
  public:
    // The screen's size in pixels, as GetSystemMetrics gives it.
    void SetScreenSize(std::int32_t width, std::int32_t height);
    // The cursor's position on the screen, in pixels.
    Point Cursor() const { return cursor_; }

    // The seam's calls on the cursor and the screen.
    bool GetCursorPos(Point& point) const;
    bool SetCursorPos(std::int32_t x, std::int32_t y);
    std::int32_t GetSystemMetrics(std::int32_t index) const;

  private:
    std::int32_t screenWidth_ = 1024, screenHeight_ = 768;
    Point cursor_{};
};

}  // namespace AolAutomation::Sim
