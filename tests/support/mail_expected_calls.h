#pragma once
// Rows of the expected call tables of the mail routines, for a client whose tree is named by NameWindowTree
// from "frame" and whose new windows are named in order of appearance.

#include <string>
#include <vector>

namespace AolAutomation::Testing::MailRows {

// The toolbar's second icon clicked: how Write Mail is opened.
inline std::vector<std::string> WriteMailIconClicked() {
    const std::string icon = "frame.AOL Toolbar._AOL_Toolbar._AOL_Icon#2";
    return {
        "PostMessageA(" + icon + ", WM_LBUTTONDOWN, 0, 0) = 1",
        "PostMessageA(" + icon + ", WM_LBUTTONUP, 0, 0) = 1",
    };
}

// Write Mail's fields ("to", "subject", "body") set to texts given as the record quotes their bytes, then
// its send icon ("send") pressed.
inline std::vector<std::string> WriteMailFilledAndSent(const std::string& quotedTo,
                                                       const std::string& quotedSubject,
                                                       const std::string& quotedBody) {
    return {
        "SendMessageA(to, WM_SETTEXT, 0, " + quotedTo + ") = 1",
        "SendMessageA(subject, WM_SETTEXT, 0, " + quotedSubject + ") = 1",
        "SendMessageA(body, WM_SETTEXT, 0, " + quotedBody + ") = 1",
        "SendMessageA(send, WM_LBUTTONDOWN, 0, 0) = 0",
        "SendMessageA(send, WM_LBUTTONUP, 0, 0) = 0",
    };
}

// The mailbox's marks looked up in `window`: its tab control, then the control's first page, found as
// `page` ("0" for none).
inline std::vector<std::string> MailboxTabsLookup(const std::string& window, const std::string& page) {
    const std::string tabs = window + "._AOL_TabControl";
    return {
        "FindWindowExA(" + window + ", 0, \"_AOL_TabControl\", none) = " + tabs,
        "FindWindowExA(" + tabs + ", 0, \"_AOL_TabPage\", none) = " + page,
    };
}

}  // namespace AolAutomation::Testing::MailRows
