#pragma once
// Closing the client's instant-message windows.

namespace AolAutomation {

// Posts WM_CLOSE to the topmost instant-message window (the one FindIMWindow gives) and returns at once,
// without waiting for it to go. Without an instant-message window (or without the client) it posts
// nothing.
void CloseIMWindow();

}  // namespace AolAutomation
