// The simulated desktop's popup menus: the windows TrackPopupMenu shows and the window system's keyboard
// rules inside them.

#include "platform/sim/sim_popup_menus.h"

#include <utility>

#include "client/client_names.h"
#include "client/win_constants.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_windows.h"

namespace AolAutomation::Sim {

namespace {

constexpr std::uint32_t kVkEscape = 0x1B;
constexpr std::uint32_t kVkLeft = 0x25;

}  // namespace

WindowHandle SimPopupMenus::TrackPopupMenu(MenuHandle menu, std::uint32_t process,
                                           std::function<void(std::uint32_t chosen)> chosen) {
    auto popup = std::make_shared<SimPopupMenu>(windows_, clock_, menus_, process, std::move(chosen));
    return popup->Open(menu);
}

SimPopupMenu::SimPopupMenu(SimWindows& windows, SimClock& clock, const SimMenus& menus, std::uint32_t process,
                           std::function<void(std::uint32_t chosen)> chosen)
    : windows_(windows), clock_(clock), menus_(menus), process_(process), chosen_(std::move(chosen)) {}

// The next item that can be highlighted after `from`, one way or the other, going round at the ends;
// from nothing, the first or the last.
int SimPopupMenu::Step(MenuHandle menu, int from, int by) const {
    const auto& items = menus_.Items(menu);
    const int n = static_cast<int>(items.size());
    int at = from;
    for (int tries = 0; tries < n; ++tries) {
        at = at == kNone ? (by > 0 ? 0 : n - 1) : ((at + by) % n + n) % n;
        if (!items[static_cast<std::size_t>(at)].separator) return at;
    }
    return kNone;
}

// A window for the menu: topmost, hidden until a moment after it opens. A submenu opens with its first
// item highlighted, the menu itself with none.
WindowHandle SimPopupMenu::Open(MenuHandle menu) {
    WindowSpec spec = Spec(ClientNames::kPopupMenu, "", 0, process_);
    spec.visible = false;
    const WindowHandle window = windows_.CreateWindow(spec);
    windows_.SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    auto self = shared_from_this();
    windows_.SetWindowProc(window, [self](WindowHandle, const Message& m) {
        if (m.message == WM_KEYDOWN) self->Key(m.wParam);
        return 0;
    });
    levels_.push_back({menu, window, levels_.empty() ? kNone : Step(menu, kNone, 1)});
    SimWindows* windows = &windows_;
    clock_.ScheduleAfterFor(process_, SimPopupMenus::kPopupMenuShowSeconds, [windows, window] {
        if (windows->IsWindow(window)) windows->ShowWindow(window, SW_SHOW);
    });
    return window;
}

void SimPopupMenu::CloseInnermost() {
    const WindowHandle window = levels_.back().window;
    levels_.pop_back();
    windows_.DestroyWindow(window);
}

// Every window goes, then the owner hears what was chosen (0: nothing).
void SimPopupMenu::End(std::uint32_t identifier) {
    auto self = shared_from_this();  // the last window's procedure may hold the last reference
    while (!levels_.empty())
        CloseInnermost();
    if (auto tell = std::move(chosen_)) tell(identifier);
}

void SimPopupMenu::Key(std::uint32_t key) {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    const auto& items = menus_.Items(level.menu);
    const SimMenus::Item* current =
        level.highlighted == kNone ? nullptr : &items[static_cast<std::size_t>(level.highlighted)];
    switch (key) {
        case VK_DOWN:
            level.highlighted = Step(level.menu, level.highlighted, 1);
            break;
        case VK_UP:
            level.highlighted = Step(level.menu, level.highlighted, -1);
            break;
        case VK_RIGHT:
            if (current != nullptr && current->subMenu != 0) Open(current->subMenu);
            break;
        case VK_RETURN:
            if (current == nullptr) {
                End(0);
            } else if (current->subMenu != 0) {
                Open(current->subMenu);
            } else {
                End(current->id);
            }
            break;
        case kVkLeft:
        case kVkEscape:
            if (levels_.size() > 1) {
                CloseInnermost();
            } else if (key == kVkEscape) {
                End(0);
            }
            break;
        default:
            break;
    }
}

}  // namespace AolAutomation::Sim
