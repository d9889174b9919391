#include "automation/navigation/toolbar_menu.h"

#include <algorithm>

#include "client/backend.h"
#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/nth_child.h"
#include "client/wait.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"

namespace AolAutomation {

namespace {

constexpr std::int64_t kTwipsPerInch = 1440;

// Puts the cursor back where it was when the guard was made, however the routine ends.
class CursorKept {
  public:
    CursorKept() { Win().GetCursorPos(saved_); }
    ~CursorKept() { Win().SetCursorPos(saved_.x, saved_.y); }
    CursorKept(const CursorKept&) = delete;
    CursorKept& operator=(const CursorKept&) = delete;

  private:
    Point saved_{};
};

// The screen's size in twips: beyond the screen, so the window system pins the cursor to its corner.
Point ScreenCornerInTwips() {
    WindowSystem& win = Win();
    const std::int64_t width = win.GetSystemMetrics(SM_CXSCREEN);
    const std::int64_t height = win.GetSystemMetrics(SM_CYSCREEN);
    const std::int64_t twipsPerPixel = kTwipsPerInch / std::max(1, win.ScreenDotsPerInch());
    auto fit = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {fit(width * twipsPerPixel), fit(height * twipsPerPixel)};
}

}  // namespace

WindowHandle FindPopupMenu() {
    return Win().FindWindowA(ClientNames::kPopupMenu, std::nullopt);
}

bool PickToolbarMenu(std::int32_t icon, const KeySequence& keys) {
    WindowSystem& win = Win();
    const WindowHandle button = ToolbarIcon(icon);
    // Nothing to click: no menu could come.
    if (button == 0) return false;
    const CursorKept cursor;
    const Point corner = ScreenCornerInTwips();
    win.SetCursorPos(corner.x, corner.y);
    PostClick(button);

    // The one wait that lets no message through: the menu is the client's, which runs on its own.
    WindowHandle popup = 0;
    const bool shown = WaitUntil([&] {
        popup = FindPopupMenu();
        return win.IsWindowVisible(popup);
    });
    if (!shown) return false;
    for (const std::uint32_t key : keys) {
        win.PostMessageA(popup, WM_KEYDOWN, key, 0);
        win.PostMessageA(popup, WM_KEYUP, key, 0);
    }
    return true;
}

}  // namespace AolAutomation
