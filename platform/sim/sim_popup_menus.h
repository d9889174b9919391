#pragma once
// A popup menu of the simulated desktop as TrackPopupMenu opens it: the menu and its open submenus, each
// in a window of its own, and the window system's keyboard rules inside them.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sim/sim_menus.h"
#include "platform/sim/sim_window_system_types.h"

namespace AolAutomation::Sim {

// One popup menu being tracked, made of the desktop's windows and tasks: SimWindowSystem::TrackPopupMenu says
// what it does. Every window of it holds it: the window system's menu loop takes a key press whichever of
// the menu's windows it was addressed to, and the menu lives until its last window goes.
class SimPopupMenu final : public std::enable_shared_from_this<SimPopupMenu> {
  public:
    // Opens `menu` of `menus` on `desktop` for `process`; `chosen` hears the identifier chosen, or 0.
    // Returns the menu's window.
    static WindowHandle Track(SimWindowSystem& desktop, const SimMenus& menus, MenuHandle menu,
                              std::uint32_t process, std::function<void(std::uint32_t chosen)> chosen);

    // Use Track: a popup menu is shared by its windows.
    SimPopupMenu(SimWindowSystem& desktop, const SimMenus& menus, std::uint32_t process,
                 std::function<void(std::uint32_t chosen)> chosen);

  private:
    static constexpr int kNone = -1;
    // The menu or one of its open submenus, innermost last, with its window and highlighted item.
    struct Level {
        MenuHandle menu = 0;
        WindowHandle window = 0;
        int highlighted = kNone;
    };

    int Step(MenuHandle menu, int from, int by) const;
    void Open(MenuHandle menu);
    void CloseInnermost();
    void End(std::uint32_t identifier);
    void Key(std::uint32_t key);

    SimWindowSystem& desktop_;
    const SimMenus& menus_;
    std::uint32_t process_;
    std::function<void(std::uint32_t)> chosen_;
    std::vector<Level> levels_;
};

}  // namespace AolAutomation::Sim
