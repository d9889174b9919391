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

struct InstantMessaging {
    struct Conversation {
        std::string sender;
        WindowHandle text = 0;
        WindowHandle reply = 0;
        std::vector<std::string> lines;
    };
    struct SendWindow {
        WindowHandle to = 0;
        WindowHandle message = 0;
        std::int32_t icons = 0;
    };

    std::map<WindowHandle, Conversation> conversations;
    std::map<WindowHandle, SendWindow> sendWindows;
    std::optional<SendIMReaction> reaction;
    std::vector<SentIM> sent;
    IMSwitches switches;
    // Availability dialogs still up, with the "Static" that shows their answer.
    std::map<WindowHandle, WindowHandle> answers;
};

}  // namespace AolAutomation::FakeClient
