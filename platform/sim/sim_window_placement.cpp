// The simulated desktop's placement and showing of windows.

#include "platform/sim/sim_windows.h"

#include "client/win_constants.h"

namespace AolAutomation::Sim {

// Changes a window's rectangle, sibling order, topmost mark and visibility in the Window record
// that Find returns; an unknown handle gives false and changes nothing. SetWindowPos treats move,
// size and order as separate steps, each skipped by its own flag, and leaves the ordering to
// PlaceInOrder. ShowWindow reports a change of visibility to the watch, while SetWindowPos reports
// nothing.
bool SimWindows::SetWindowPos(WindowHandle handle, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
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
        // Cleared before PlaceInOrder, which reads the mark: the window then lands behind the
        // remaining topmost ones, not in front of them.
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

bool SimWindows::ShowWindow(WindowHandle handle, std::int32_t command) {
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
        // Any other command shows the window but leaves `minimized` as it was.
        default:
            window->visible = true;
            break;
    }
    // Minimizing a window that was already visible reports nothing.
    if (window->visible != wasVisible) ReportChange(*window);
    return wasVisible;
}

}  // namespace AolAutomation::Sim
