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

// The first popup menu ("#32768") the window system lists, visible or not, when it is one of `process`'s
// windows; 0 when there is none, when it is another program's, or for process 0.
WindowHandle PopupMenuOf(std::uint32_t process) {
    WindowSystem& win = Win();
    const WindowHandle popup = win.FindWindowA(ClientNames::kPopupMenu, std::nullopt);
    if (popup == 0 || process == 0) return 0;
    std::uint32_t owner = 0;
    win.GetWindowThreadProcessId(popup, &owner);
    return owner == process ? popup : 0;
}

}  // namespace

WindowHandle FindPopupMenu() {
    const WindowHandle frame = ClientFrame();
    if (frame == 0) return 0;
    std::uint32_t client = 0;
    Win().GetWindowThreadProcessId(frame, &client);
    return PopupMenuOf(client);
}

bool PickToolbarMenu(std::int32_t icon, const KeySequence& keys) {
    WindowSystem& win = Win();
    const WindowHandle button = ToolbarIcon(icon);
    // Nothing to click: no menu could come.
    if (button == 0) return false;
    const CursorKept cursor;
    const Point corner = ScreenCornerInTwips();
    win.SetCursorPos(corner.x, corner.y);
    std::uint32_t client = 0;
    win.GetWindowThreadProcessId(button, &client);
    PostClick(button);

    // The one wait that lets no message through: the menu is the client's, which runs on its own.
    WindowHandle popup = 0;
    const bool shown = WaitUntil([&] {
        popup = PopupMenuOf(client);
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
