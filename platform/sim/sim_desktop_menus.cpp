// The simulated desktop's menus.

#include "platform/sim/sim_desktop.h"

#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "platform/sim/sim_desktop_parts.h"

namespace AolAutomation::Sim {

using namespace Detail;

MenuHandle SimDesktop::CreateMenu() {
    const MenuHandle handle = nextMenu_++;
    menus_[handle];
    return handle;
}

void SimDesktop::AppendMenuItem(MenuHandle menu, std::string text, std::uint32_t id) {
    auto it = menus_.find(menu);
    if (it != menus_.end()) it->second.items.push_back({std::move(text), id, 0, false});
}

void SimDesktop::AppendSubMenu(MenuHandle menu, std::string text, MenuHandle subMenu) {
    auto it = menus_.find(menu);
    if (it != menus_.end()) it->second.items.push_back({std::move(text), 0xFFFFFFFFu, subMenu, false});
}

void SimDesktop::AppendMenuSeparator(MenuHandle menu) {
    auto it = menus_.find(menu);
    if (it != menus_.end()) it->second.items.push_back({std::string(), 0, 0, true});
}

void SimDesktop::SetMenu(WindowHandle handle, MenuHandle menu) {
    if (Window* window = Find(handle)) window->menu = menu;
}

MenuHandle SimDesktop::GetMenu(WindowHandle handle) {
    const Window* window = Find(handle);
    return window == nullptr ? 0 : window->menu;
}

MenuHandle SimDesktop::GetSubMenu(MenuHandle menu, std::int32_t position) {
    auto it = menus_.find(menu);
    if (it == menus_.end() || position < 0 || position >= static_cast<std::int32_t>(it->second.items.size()))
        return 0;
    return it->second.items[static_cast<std::size_t>(position)].subMenu;
}

std::int32_t SimDesktop::GetMenuItemCount(MenuHandle menu) {
    auto it = menus_.find(menu);
    return it == menus_.end() ? -1 : static_cast<std::int32_t>(it->second.items.size());
}

std::uint32_t SimDesktop::GetMenuItemID(MenuHandle menu, std::int32_t position) {
    auto it = menus_.find(menu);
    if (it == menus_.end() || position < 0 ||
        position >= static_cast<std::int32_t>(it->second.items.size())) {
        return 0xFFFFFFFFu;
    }
    const auto& item = it->second.items[static_cast<std::size_t>(position)];
    return item.subMenu != 0 ? 0xFFFFFFFFu : item.id;
}

std::int32_t SimDesktop::GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                        std::uint32_t flags) {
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
