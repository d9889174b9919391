#pragma once
// Starting a command of the client's menu bar without opening the menu.

#include <cstdint>
#include <string>

namespace AolAutomation {

// Sends the client's frame the WM_COMMAND of the item at `itemPosition` (from 0) of the drop-down menu at
// `menuPosition` (from 0) of its menu bar, as choosing the item would. Returns once the client has handled
// it. Sends nothing when there is no such item, or the item opens a submenu: the window system gives no
// command identifier for those.
void RunMenu(std::int32_t menuPosition, std::int32_t itemPosition);

// Sends the frame the WM_COMMAND of the first item, in menu-bar order and then top to bottom, of the
// drop-down menus directly under the menu bar (not their submenus) whose text holds `text`, both lowered.
// The item's text is compared as the menu stores it, "&" markers and accelerator text included, up to its
// 99th character. Sends nothing when no item matches, or the first that matches opens a submenu. Menus that
// claim more items than there can be are looked at for kMostWalkSteps menus and items in all.
void RunMenuByText(const std::u16string& text);

}  // namespace AolAutomation
