#pragma once
// What the client double keeps of its instant messages: the open instant-message windows with their
// conversations, the Send Instant Message windows with their controls, how the client answers the link,
// what it sent and its IM switches.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/window_handle.h"
#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient {

// The client double's instant-message state, kept by the client model; a window's entry goes when the
// window closes.
struct InstantMessaging {
    // An open instant-message window.
    struct Conversation {
        std::string sender;              // The member the window is from, as its caption names them.
        WindowHandle text = 0;           // The "RICHCNTL" that shows the conversation.
        WindowHandle reply = 0;          // The "RICHCNTL" the user types a reply into.
        std::vector<std::string> lines;  // The conversation's lines ("Bob:\t hello"), oldest first.
    };
    // An open Send Instant Message window and the controls it has so far.
    struct SendWindow {
        WindowHandle to = 0;       // The recipient's field, there from the start.
        WindowHandle message = 0;  // The message box; 0 until it has come.
        std::int32_t icons = 0;    // How many "_AOL_Icon" children have come so far.
    };

    // The open instant-message windows, by window.
    std::map<WindowHandle, Conversation> conversations;
    // The open Send Instant Message windows, by window.
    std::map<WindowHandle, SendWindow> sendWindows;
    // How the client answers the Send Instant Message link; none until a scenario sets it, and until then
    // the link opens no window.
    std::optional<SendIMReaction> reaction;
    // The messages the client has sent, oldest first.
    std::vector<SentIM> sent;
    // The user's IM switches as the switch names have set them; on for everyone at first.
    IMSwitches switches;
    // Availability dialogs still up, with the "Static" that shows their answer.
    std::map<WindowHandle, WindowHandle> answers;
};

}  // namespace AolAutomation::FakeClient
