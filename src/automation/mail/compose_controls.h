#pragma once
// The compose controls of a mail window (Write Mail, or a mail being forwarded), looked up in one pass.

#include "client/window_handle.h"

namespace AolAutomation {

// A mail window's compose controls, looked up in one pass: the 1st, 2nd and 3rd "_AOL_Edit" (recipients,
// untouched, subject), the "RICHCNTL" (text), the two combo boxes and the 1st, 2nd and 14th "_AOL_Icon".
// Each chain of lookups ends at the first that finds none, so a window with fewer than 14 icons has no 14th
// and one with fewer than three edit fields no subject field.
struct ComposeControls {
    // The recipients field.
    WindowHandle to = 0;
    // The field after it, which is never touched.
    WindowHandle second = 0;
    // The subject field.
    WindowHandle subject = 0;
    // The mail's text.
    WindowHandle body = 0;
    // The window's combo box.
    WindowHandle combo = 0;
    // The window's font box.
    WindowHandle fontCombo = 0;
    // The first icon.
    WindowHandle firstIcon = 0;
    // The second icon.
    WindowHandle secondIcon = 0;
    // The 14th icon, Write Mail's send icon; 0 when the window has fewer.
    WindowHandle fourteenthIcon = 0;
    // Every control there, and the 14th icon not a chain of lookups come back to the 1st or 2nd.
    bool Complete() const;
};

// The controls of `window`, each chain of lookups ending at the first that finds none.
ComposeControls LookUpCompose(WindowHandle window);

}  // namespace AolAutomation
