#pragma once
// The client's instant-message windows.

#include "client/window_handle.h"

namespace AolAutomation {

// The topmost "AOL Child" of the client's MDI area whose caption has its first "Instant Message" after at
// most two other characters; 0 when there is none (or no client). A "Send Instant Message" window is not
// one: the phrase comes sixth there.
WindowHandle FindIMWindow();

// The instant-message window's conversation, its first "RICHCNTL".
WindowHandle IMConversationBox(WindowHandle window);
// Its reply box (Locators::kIMReplyBox); 0 when it has fewer than two "RICHCNTL".
WindowHandle IMReplyBox(WindowHandle window);
// Its send icon, the 9th "_AOL_Icon"; 0 when it has fewer.
WindowHandle IMSendIcon(WindowHandle window);

}  // namespace AolAutomation
