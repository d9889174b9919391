// The simulated desktop's popup menus: the windows TrackPopupMenu shows and the window system's keyboard
// rules inside them.

#include "platform/sim/sim_desktop.h"

#include <memory>

#include "client/client_names.h"
#include "client/win_constants.h"
#include "platform/sim/sim_desktop_parts.h"

namespace AolAutomation::Sim {

namespace {

constexpr std::uint32_t kVkEscape = 0x1B;
constexpr std::uint32_t kVkLeft = 0x25;
constexpr int kNone = -1;

}  // namespace

// One popup menu being tracked: the menu and its open submenus, innermost last, each in a window of its own
// with its highlighted item. Every window of it holds it: the window system's menu loop takes a key press
// whichever of the menu's windows it was addressed to.
struct SimDesktop::PopupMenu : std::enable_shared_from_this<PopupMenu> {
    struct Level {
        MenuHandle menu = 0;
        WindowHandle window = 0;
        int highlighted = kNone;
    };

    SimDesktop* desktop = nullptr;
    std::uint32_t process = kClientProcess;
    std::function<void(std::uint32_t)> chosen;
    std::vector<Level> levels;

    const std::vector<Menu::Item>& Items(MenuHandle menu) const {
        static const std::vector<Menu::Item> none;
        auto it = desktop->menus_.find(menu);
        return it == desktop->menus_.end() ? none : it->second.items;
    }

    // The next item that can be highlighted after `from`, one way or the other, going round at the ends;
    // from nothing, the first or the last.
    int Step(MenuHandle menu, int from, int by) const {
        const auto& items = Items(menu);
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
    void Open(MenuHandle menu) {
        WindowSpec spec = Spec(ClientNames::kPopupMenu, "", 0, process);
        spec.visible = false;
        const WindowHandle window = desktop->CreateWindow(spec);
        desktop->SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        auto self = shared_from_this();
        desktop->SetWindowProc(window, [self](SimDesktop&, WindowHandle, const Message& m) {
            if (m.message == WM_KEYDOWN) self->Key(m.wParam);
            return 0;
        });
        levels.push_back({menu, window, levels.empty() ? kNone : Step(menu, kNone, 1)});
        SimDesktop* d = desktop;
        desktop->ScheduleAfterFor(process, kPopupMenuShowSeconds, [d, window] {
            if (d->IsWindow(window)) d->ShowWindow(window, SW_SHOW);
        });
    }

    void CloseInnermost() {
        const WindowHandle window = levels.back().window;
        levels.pop_back();
        desktop->DestroyWindow(window);
    }

    // Every window goes, then the owner hears what was chosen (0: nothing).
    void End(std::uint32_t identifier) {
        auto self = shared_from_this();  // the last window's procedure may hold the last reference
        while (!levels.empty())
            CloseInnermost();
        if (auto tell = std::move(chosen)) tell(identifier);
    }

    void Key(std::uint32_t key) {
        if (levels.empty()) return;
        Level& level = levels.back();
        const auto& items = Items(level.menu);
        const Menu::Item* current =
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
                if (levels.size() > 1) {
                    CloseInnermost();
                } else if (key == kVkEscape) {
                    End(0);
                }
                break;
            default:
                break;
        }
    }
};

WindowHandle SimDesktop::TrackPopupMenu(MenuHandle menu, std::uint32_t process,
                                        std::function<void(std::uint32_t chosen)> chosen) {
    auto popup = std::make_shared<PopupMenu>();
    popup->desktop = this;
    popup->process = process;
    popup->chosen = std::move(chosen);
    popup->Open(menu);
    return popup->levels.front().window;
}

}  // namespace AolAutomation::Sim
