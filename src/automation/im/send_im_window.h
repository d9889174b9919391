#pragma once
// The client's Send Instant Message window, as sending and the availability check find it.

#include <string>

#include "client/window_handle.h"

namespace AolAutomation::SendIMWindow {

// Takes the client to the Send Instant Message link for `screenName` and gives the MDI area the window
// will open in (looked up before the link is typed); without the client nothing is typed and it gives 0.
WindowHandle OpenFor(const std::u16string& screenName);

// The area's "AOL Child" captioned "Send Instant Message"; 0 if none.
WindowHandle In(WindowHandle area);

// The window's message box: its first "RICHCNTL".
WindowHandle MessageBoxOf(WindowHandle window);

// The window's send icon, its 9th "_AOL_Icon"; 0 when it has fewer.
WindowHandle SendIconOf(WindowHandle window);

// The window's availability icon, its 10th "_AOL_Icon"; 0 when it has fewer.
WindowHandle AvailabilityIconOf(WindowHandle window);

}  // namespace AolAutomation::SendIMWindow
