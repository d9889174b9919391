#pragma once
// Choosing an item of a toolbar icon's popup menu the way a keyboard user does.

#include <cstdint>
#include <vector>

#include "client/window_handle.h"

namespace AolAutomation {

// Virtual-key codes typed one after another, each once.
using KeySequence = std::vector<std::uint32_t>;

// The client's popup menu: the first one the window system lists, when it is of the client frame's process;
// 0 otherwise. Another program's menu on top is no menu of the client's: keys typed into it would run that
// program's commands.
WindowHandle FindPopupMenu();

// Clicks the client's toolbar icon `icon` (from 1) with posted messages, waits without delivering any message
// for the first popup menu the window system lists to be visible and of the icon's process (the client's),
// and posts the keys to it, each as
// WM_KEYDOWN then WM_KEYUP. Meanwhile the cursor is parked beyond the screen's bottom-right corner; it is put
// back where it was on every way out. Returns without waiting for the client to act on the keys. Whether the
// keys were posted: without the icon (no client, or a toolbar with fewer icons) it returns false at once,
// touching nothing; when no visible popup menu of the client's comes within the library's wait limit (another
// program's menu on top among them), no key is posted.
bool PickToolbarMenu(std::int32_t icon, const KeySequence& keys);

}  // namespace AolAutomation
