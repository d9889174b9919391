#pragma once
// What the model of the client needs from wherever it runs: windows of a class with a caption under a
// parent, their messages routed to the model, reactions after a delay, and memory another process can read.
// The simulated host puts it on the simulated desktop; the Win32 host on real windows in a real process.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/window_handle.h"

namespace AolAutomation::FakeClient {

// A message as the model sees it: `text` for the ones that carry text in, `buffer` for those that fill one.
struct HostMessage {
    std::uint32_t message = 0;  // the message number (WM_CHAR, ...)
    std::uint32_t wParam = 0;   // the first parameter
    std::int32_t lParam = 0;    // the second parameter; 0 when `text` or `buffer` stands for it
    std::string text;           // the text carried in; empty for none
    std::span<char> buffer{};   // the buffer to fill; empty for none
    bool posted = false;        // true when it came through the queue, false when it was sent
};

// Returns the result, or nothing to let the window do what a window of its class does by default.
using MessageHandler = std::function<std::optional<std::int32_t>(WindowHandle, const HostMessage&)>;

// The window system never maps the lowest 64 KiB of a process.
inline constexpr std::uint32_t kFirstAllocatable = 0x10000;

// The client-double host seam: windows, their text and order, delayed reactions, memory and menus, on
// whichever window system the model runs.
class ClientHost {
  public:
    virtual ~ClientHost() = default;

    // A window of the class, child of `parent` (0: top level); a new child goes below its siblings.
    virtual WindowHandle CreateWindow(std::string_view className, std::string_view caption,
                                      WindowHandle parent) = 0;
    // Destroys the window and its children.
    virtual void DestroyWindow(WindowHandle window) = 0;
    // Routes the window's messages to `handler` from now on.
    virtual void SetHandler(WindowHandle window, MessageHandler handler) = 0;
    // The window's own text, as WM_SETTEXT leaves it.
    virtual std::string WindowText(WindowHandle window) = 0;
    // Sets the window's own text, as WindowText then gives it.
    virtual void SetWindowText(WindowHandle window, const std::string& text) = 0;
    // Puts the window in front of its siblings, as activating an MDI child does.
    virtual void BringToTop(WindowHandle window) = 0;
    // Whether children stand among their siblings in the order they were made, every new one below the
    // others (on real windows a new MDI child comes to the front instead).
    virtual bool ChildrenStandAsMade() const { return false; }
    // Shows or hides the window; a new window is shown.
    virtual void SetVisible(WindowHandle window, bool visible) = 0;
    // Runs `reaction` on the client's side after `seconds`.
    virtual void After(double seconds, std::function<void()> reaction) = 0;
    // Copies bytes into the client's memory and returns their address there. No address below
    // kFirstAllocatable is ever given out, and nothing there can be read from another process, so the model
    // points the records it wants unreadable there.
    virtual std::uint32_t AllocateMemory(const std::vector<std::uint8_t>& bytes) = 0;

    // --- Menus: a menu bar (or, `dropDown`, a menu that drops down or pops up), its items with their
    // command identifiers, separators and submenus; the frame's menu bar; popup menus.
    virtual MenuHandle CreateMenu(bool dropDown) = 0;
    virtual void AppendMenuItem(MenuHandle menu, const std::string& text, std::uint32_t identifier) = 0;
    virtual void AppendMenuSeparator(MenuHandle menu) = 0;
    virtual void AppendSubMenu(MenuHandle menu, const std::string& text, MenuHandle subMenu) = 0;
    virtual void SetMenu(WindowHandle window, MenuHandle menu) = 0;
    // Shows `menu` as a popup menu at `window`, tracked by the window system's own keyboard handling, and
    // hands the identifier chosen (0: none) to `chosen` once the menu has closed. On a real window system the
    // call returns only then; the simulated one returns at once.
    virtual void TrackPopupMenu(MenuHandle menu, WindowHandle window,
                                std::function<void(std::uint32_t chosen)> chosen) = 0;
};

}  // namespace AolAutomation::FakeClient
