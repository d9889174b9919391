#pragma once
// Sending instant messages: a new one through the Send Instant Message window, or a reply in an open
// instant-message window.

#include <string>

namespace AolAutomation {

// Opens the Send Instant Message window for `screenName` through its keyword link, waits until the window
// has its message box and its ninth icon (a real ninth: a window with fewer icons is waited for), fills in
// `message` and clicks that icon. Then waits until the window has gone (the client sent it) or the client
// shows its "America Online" dialog; then posts a space-bar press to the dialog's first button and
// WM_CLOSE to the window. Delivers messages in every pass. At the library's wait limit it returns: having
// clicked nothing when the window never became ready (so also without a client), leaving the windows as
// they are after the click.
void SendIM(const std::u16string& screenName, const std::u16string& message);

// Types `reply` into the topmost instant-message window's reply box (Locators::kIMReplyBox), delivers
// messages once and clicks the window's ninth icon; no wait, no check of the outcome. Without an
// instant-message window it does nothing; a window with fewer than nine icons gets no click.
void ReplyIM(const std::u16string& reply);

}  // namespace AolAutomation
