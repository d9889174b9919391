// The simulated desktop's cursor, screen, placement and showing of windows.

#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "platform/sim/sim_desktop_parts.h"

namespace AolAutomation::Sim {

using namespace Detail;

void SimDesktop::SetScreenSize(std::int32_t width, std::int32_t height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

bool SimDesktop::GetCursorPos(Point& point) {
    point = cursor_;
    return true;
}

bool SimDesktop::SetCursorPos(std::int32_t x, std::int32_t y) {
    // Pinned to the screen, as the window system does.
    cursor_.x = std::clamp(x, 0, screenWidth_ - 1);
    cursor_.y = std::clamp(y, 0, screenHeight_ - 1);
    return true;
}

std::int32_t SimDesktop::GetSystemMetrics(std::int32_t index) {
    if (index == SM_CXSCREEN) return screenWidth_;
    if (index == SM_CYSCREEN) return screenHeight_;
    return 0;
}

bool SimDesktop::SetWindowPos(WindowHandle handle, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                              std::int32_t cx, std::int32_t cy, std::uint32_t flags) {
    Window* window = Find(handle);
    if (window == nullptr) return false;
    if ((flags & SWP_NOMOVE) == 0) {
        window->rect.left = x;
        window->rect.top = y;
    }
    if ((flags & SWP_NOSIZE) == 0) {
        window->rect.width = cx;
        window->rect.height = cy;
    }
    if ((flags & SWP_NOZORDER) != 0) return true;
    if (insertAfter == HWND_TOPMOST) {
        if (window->parent == 0) window->topmost = true;
        PlaceInOrder(*window, true);
    } else if (insertAfter == HWND_NOTOPMOST) {
        window->topmost = false;
        PlaceInOrder(*window, true);
    } else if (insertAfter == HWND_TOP) {
        PlaceInOrder(*window, true);
    } else if (insertAfter == HWND_BOTTOM) {
        window->topmost = false;
        PlaceInOrder(*window, false);
    }
    return true;
}

bool SimDesktop::ShowWindow(WindowHandle handle, std::int32_t command) {
    Window* window = Find(handle);
    if (window == nullptr) return false;
    const bool wasVisible = window->visible;
    switch (command) {
        case SW_HIDE:
            window->visible = false;
            break;
        case SW_MINIMIZE:
            window->visible = true;
            window->minimized = true;
            break;
        case SW_RESTORE:
            window->visible = true;
            window->minimized = false;
            break;
        default:
            window->visible = true;
            break;
    }
    if (window->visible != wasVisible) ReportChange(*window);
    return wasVisible;
}

}  // namespace AolAutomation::Sim
