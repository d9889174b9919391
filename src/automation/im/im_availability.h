#pragma once
// Asking the client whether a member can receive instant messages.

#include <string>

namespace AolAutomation {

// Opens the Send Instant Message window for `screenName`, waits until it has its message box and a tenth
// icon, delivers messages once and clicks that icon; waits for the client's "America Online" dialog with
// its "OK" button, then until the dialog's second "Static" shows a text of 16 characters or more. True when
// that text contains "is online and able to receive" (exact case). Presses the space bar on "OK" and posts
// WM_CLOSE to the window. Delivers messages in every pass. At the library's wait limit (so also without a
// client) it answers false, still pressing "OK" on an answer dialog that is there and closing the window it
// found.
bool CheckIMAvailable(const std::u16string& screenName);

}  // namespace AolAutomation
