#pragma once
// The simulated desktop's menus: each a list of items by its handle, for menu bars and popup menus alike.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "client/window_handle.h"

namespace AolAutomation::Sim {

// The menus of one desktop, read by the seam's menu calls; a window's menu bar is one of them by handle.
class SimMenus {
  public:
    // An item of a menu: a command, an item that opens a submenu, or a separator.
    struct Item {
        std::string text;
        std::uint32_t id = 0;
        MenuHandle subMenu = 0;
        bool separator = false;
    };

    // A new, empty menu.
    MenuHandle CreateMenu();
    // Adds a command item with its text and identifier at the end of the menu.
    void AppendMenuItem(MenuHandle menu, std::string text, std::uint32_t id);
    // Adds an item that opens `subMenu` at the end of the menu; its identifier reads as 0xFFFFFFFF.
    void AppendSubMenu(MenuHandle menu, std::string text, MenuHandle subMenu);
    // Adds a separator line between a menu's items: it has no command (identifier 0) and no text.
    void AppendMenuSeparator(MenuHandle menu);
    // The menu's items in order; none for no menu.
    const std::vector<Item>& Items(MenuHandle menu) const;

    // The seam's menu calls.
    MenuHandle GetSubMenu(MenuHandle menu, std::int32_t position) const;
    std::int32_t GetMenuItemCount(MenuHandle menu) const;
    std::uint32_t GetMenuItemID(MenuHandle menu, std::int32_t position) const;
    std::int32_t GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                std::uint32_t flags) const;

  private:
    struct Menu {
        std::vector<Item> items;
    };

    std::map<MenuHandle, Menu> menus_;
    MenuHandle nextMenu_ = 0x8000;
};

}  // namespace AolAutomation::Sim
