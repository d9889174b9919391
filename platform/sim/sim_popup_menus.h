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

class SimClock;
class SimWindows;

// The popup menus of one desktop, made of its windows, its tasks and its menus.
class SimPopupMenus {
  public:
    // How long after TrackPopupMenu a popup menu's window becomes visible, in seconds.
    static constexpr double kPopupMenuShowSeconds = 0.002;

    // The parts must outlive it.
    SimPopupMenus(SimWindows& windows, SimClock& clock, const SimMenus& menus)
        : windows_(windows), clock_(clock), menus_(menus) {}

    // Opens `menu` as a popup menu of `process`, as TrackPopupMenu does: a top-level window of class
    // "#32768", topmost, that becomes visible kPopupMenuShowSeconds later and takes posted or sent key
    // presses by the window system's rules for popup menus (Down and Up move the highlight over the items,
    // passing separators and going round at the ends, the first Down from nothing to the first item, the
    // first Up to the last; Right, or Return, on an item that opens a submenu opens it in a window of its own
    // with its first item highlighted; Left and Escape close the innermost submenu; Return on an item chooses
    // it and closes every window of the menu; Return with nothing highlighted, or Escape with no submenu
    // open, closes the menu without a choice). `chosen` then gets the identifier chosen, or 0. Returns the
    // window.
    WindowHandle TrackPopupMenu(MenuHandle menu, std::uint32_t process,
                                std::function<void(std::uint32_t chosen)> chosen);

  private:
    SimWindows& windows_;
    SimClock& clock_;
    const SimMenus& menus_;
};

// One popup menu being tracked, as SimPopupMenus::TrackPopupMenu opens it. Every window of it holds it: the
// window system's menu loop takes a key press whichever of the menu's windows it was addressed to, and the
// menu lives until its last window goes.
class SimPopupMenu final : public std::enable_shared_from_this<SimPopupMenu> {
  public:
    // Use SimPopupMenus::TrackPopupMenu: a popup menu is shared by its windows.
    SimPopupMenu(SimWindows& windows, SimClock& clock, const SimMenus& menus, std::uint32_t process,
                 std::function<void(std::uint32_t chosen)> chosen);

  private:
    friend class SimPopupMenus;

    static constexpr int kNone = -1;
    // The menu or one of its open submenus, innermost last, with its window and highlighted item.
    struct Level {
        MenuHandle menu = 0;
        WindowHandle window = 0;
        int highlighted = kNone;
    };

    int Step(MenuHandle menu, int from, int by) const;
    // Opens the menu itself, or a submenu, in a window of its own; returns the window.
    WindowHandle Open(MenuHandle menu);
    void CloseInnermost();
    void End(std::uint32_t identifier);
    void Key(std::uint32_t key);

    SimWindows& windows_;
    SimClock& clock_;
    const SimMenus& menus_;
    std::uint32_t process_;
    std::function<void(std::uint32_t)> chosen_;
    std::vector<Level> levels_;
};

}  // namespace AolAutomation::Sim
