#include "automation/mail/compose_controls.h"

#include "client/backend.h"
#include "client/client_names.h"
#include "client/nth_child.h"

namespace AolAutomation {

namespace CN = ClientNames;

namespace {

// Write Mail's send icon.
constexpr std::int32_t kWriteMailSendIcon = 14;

}  // namespace

bool ComposeControls::Complete() const {
    return to != 0 && second != 0 && subject != 0 && body != 0 && combo != 0 && fontCombo != 0 &&
           fourteenthIcon != 0 && fourteenthIcon != firstIcon && fourteenthIcon != secondIcon;
}

ComposeControls LookUpCompose(WindowHandle window) {
    WindowSystem& win = Win();
    ComposeControls c;
    c.to = win.FindWindowExA(window, 0, CN::kAolEdit, std::nullopt);
    c.second = NextChild(window, c.to, CN::kAolEdit);
    c.subject = NextChild(window, c.second, CN::kAolEdit);
    c.body = win.FindWindowExA(window, 0, CN::kRichText, std::nullopt);
    c.combo = win.FindWindowExA(window, 0, CN::kComboBox, std::nullopt);
    c.fontCombo = win.FindWindowExA(window, 0, CN::kFontComboInLowerCase, std::nullopt);
    c.firstIcon = win.FindWindowExA(window, 0, CN::kIcon, std::nullopt);
    c.secondIcon = NextChild(window, c.firstIcon, CN::kIcon);
    // A chain that ran out gives no 14th icon: started again from the first, it would come back to one of
    // the earlier icons, and not only to the first or second (with four icons, to the fourth).
    WindowHandle icon = c.secondIcon;
    for (std::int32_t n = 3; n <= kWriteMailSendIcon; ++n)
        icon = NextChild(window, icon, CN::kIcon);
    c.fourteenthIcon = icon;
    return c;
}

}  // namespace AolAutomation
