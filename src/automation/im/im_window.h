#pragma once
// The client's instant-message windows.

#include "client/window_handle.h"

namespace AolAutomation {

// The topmost "AOL Child" of the client's MDI area whose caption has its first "Instant Message" after at
// most two other characters; 0 when there is none (or no client). A "Send Instant Message" window is not
// one: the phrase comes sixth there.
WindowHandle FindIMWindow();

}  // namespace AolAutomation
