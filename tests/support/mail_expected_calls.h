#pragma once
// Rows of the expected call tables of the mail routines, for a client whose tree is named by NameWindowTree
// from "frame" and whose new windows are named in order of appearance.

#include <string>
#include <vector>

#include "client/win_constants.h"
#include "support/call_rows.h"

namespace AolAutomation::Testing::MailRows {

// The toolbar's second icon clicked: how Write Mail is opened.
inline CallRows WriteMailIconClicked() {
    const std::string icon = "frame.AOL Toolbar._AOL_Toolbar._AOL_Icon#2";
    return {
        Expect::PostMessageA(icon, WM_LBUTTONDOWN, 0, 0),
        Expect::PostMessageA(icon, WM_LBUTTONUP, 0, 0),
    };
}

// Write Mail's fields ("to", "subject", "body") set to texts (bytes), then its send icon ("send") pressed.
inline CallRows WriteMailFilledAndSent(const std::string& to, const std::string& subject,
                                       const std::string& body) {
    using namespace Expect;
    return {
        SendMessageTextA("to", WM_SETTEXT, 0, to, 1),
        SendMessageTextA("subject", WM_SETTEXT, 0, subject, 1),
        SendMessageTextA("body", WM_SETTEXT, 0, body, 1),
        SendMessageA("send", WM_LBUTTONDOWN, 0, 0, 0),
        SendMessageA("send", WM_LBUTTONUP, 0, 0, 0),
    };
}

// The mailbox's marks looked up in `window`: its tab control, then the control's first page, found as
// `page` ("0" for none).
inline CallRows MailboxTabsLookup(const std::string& window, const std::string& page) {
    const std::string tabs = window + "._AOL_TabControl";
    return {
        Expect::FindWindowExA(window, "0", "_AOL_TabControl", Expect::none, tabs),
        Expect::FindWindowExA(tabs, "0", "_AOL_TabPage", Expect::none, page),
    };
}

}  // namespace AolAutomation::Testing::MailRows
