// The simulated desktop's menus.

#include "platform/sim/sim_menus.h"

#include <utility>

#include "client/text_buffer.h"
#include "client/win_constants.h"

namespace AolAutomation::Sim {

MenuHandle SimMenus::CreateMenu() {
    const MenuHandle handle = nextMenu_++;
    menus_[handle];
    return handle;
}

void SimMenus::AppendMenuItem(MenuHandle menu, std::string text, std::uint32_t id) {
    auto it = menus_.find(menu);
    if (it != menus_.end()) it->second.items.push_back({std::move(text), id, 0, false});
}

void SimMenus::AppendSubMenu(MenuHandle menu, std::string text, MenuHandle subMenu) {
    auto it = menus_.find(menu);
    if (it != menus_.end()) it->second.items.push_back({std::move(text), 0xFFFFFFFFu, subMenu, false});
}

void SimMenus::AppendMenuSeparator(MenuHandle menu) {
    auto it = menus_.find(menu);
    if (it != menus_.end()) it->second.items.push_back({std::string(), 0, 0, true});
}

const std::vector<SimMenus::Item>& SimMenus::Items(MenuHandle menu) const {
    static const std::vector<Item> none;
    auto it = menus_.find(menu);
    return it == menus_.end() ? none : it->second.items;
}

MenuHandle SimMenus::GetSubMenu(MenuHandle menu, std::int32_t position) const {
    auto it = menus_.find(menu);
    if (it == menus_.end() || position < 0 || position >= static_cast<std::int32_t>(it->second.items.size()))
        return 0;
    return it->second.items[static_cast<std::size_t>(position)].subMenu;
}

std::int32_t SimMenus::GetMenuItemCount(MenuHandle menu) const {
    auto it = menus_.find(menu);
    return it == menus_.end() ? -1 : static_cast<std::int32_t>(it->second.items.size());
}

std::uint32_t SimMenus::GetMenuItemID(MenuHandle menu, std::int32_t position) const {
    auto it = menus_.find(menu);
    if (it == menus_.end() || position < 0 ||
        position >= static_cast<std::int32_t>(it->second.items.size())) {
        return 0xFFFFFFFFu;
    }
    const auto& item = it->second.items[static_cast<std::size_t>(position)];
    return item.subMenu != 0 ? 0xFFFFFFFFu : item.id;
}

std::int32_t SimMenus::GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                      std::uint32_t flags) const {
    auto it = menus_.find(menu);
    if (it == menus_.end()) return 0;
    const auto& items = it->second.items;
    if ((flags & MF_BYPOSITION) != 0) {
        if (item >= items.size()) return 0;
        return CopyToBuffer(items[item].text, buffer, buffer.size());
    }
    // By command: this menu first, then the menus below it, as the window system searches.
    for (const auto& entry : items) {
        if (entry.subMenu == 0 && entry.id == item) return CopyToBuffer(entry.text, buffer, buffer.size());
    }
    for (const auto& entry : items) {
        if (entry.subMenu == 0) continue;
        if (const std::int32_t n = GetMenuStringA(entry.subMenu, item, buffer, flags); n > 0) return n;
    }
    return 0;
}

}  // namespace AolAutomation::Sim
