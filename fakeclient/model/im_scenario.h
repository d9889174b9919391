#pragma once
// What a test asks of the client double's instant messages: the windows they come in, the Send Instant
// Message window's answers, what was sent and the user's IM switches.

#include <cstdint>
#include <string>
#include <vector>

#include "client/window_handle.h"

namespace AolAutomation::FakeClient {

// What the client does when it is taken to the Send Instant Message link ("aol://9293:" + screen name).
struct SendIMReaction {
    // From the link to the window, in seconds.
    double delaySeconds = 0;
    // From each of the window's controls to the next, in seconds: the message box first, then the icons
    // one by one.
    double stepSeconds = 0;
    // How many "_AOL_Icon" children the window ends up with: the ninth sends, the tenth asks whether the
    // member can receive IMs.
    std::int32_t icons = 10;
    // The members signed on. Sending to anyone else, to a member who takes no IMs, or while the user's IMs
    // are off (for everyone or for that member), brings the "America Online" dialog instead.
    std::vector<std::string> signedOn;
    // The members signed on who take no IMs.
    std::vector<std::string> refusing;
    // What the availability dialog's answer shows before the answer itself: it is empty when the dialog
    // comes, then shows each of these texts answerStepSeconds after the one before, and the answer
    // answerStepSeconds after the last.
    std::vector<std::string> answerFirst;
    // The time between the availability answer's texts, in seconds.
    double answerStepSeconds = 0;
    // Equal when every field is.
    friend bool operator==(const SendIMReaction&, const SendIMReaction&) = default;
};

// An instant message the Send Instant Message window sent.
struct SentIM {
    std::string to;       // the recipient box's text as it went: a screen name
    std::string message;  // the message box's text as it went
    // Equal when both fields are.
    friend bool operator==(const SentIM&, const SentIM&) = default;
};

// The user's IM switches: on or off for everyone, and the members they are off for.
struct IMSwitches {
    bool on = true;                   // false while IMs are off for everyone
    std::vector<std::string> offFor;  // the members IMs are off for, in the order they were turned off
    // Equal when both fields are.
    friend bool operator==(const IMSwitches&, const IMSwitches&) = default;
};

// The client's instant messages, as a test builds and reads them.
class IMScenario {
  public:
    virtual ~IMScenario() = default;

    // An instant-message window on top of the MDI children, captioned `captionPrefix` + "Instant Message
    // From: " + sender, with an empty conversation, a reply box and ten icons (the ninth sends the reply).
    virtual WindowHandle OpenIM(const std::string& sender, const std::string& captionPrefix) = 0;
    // A message from the window's sender joins the end of its conversation.
    virtual void IMArrives(WindowHandle window, const std::string& message) = 0;
    // The conversation's lines as the window shows them ("Bob:\t hello"), oldest first.
    virtual std::vector<std::string> IMConversation(WindowHandle window) = 0;
    // How the client answers the Send Instant Message link from now on; before this, it ignores it.
    virtual void SetSendIMReaction(const SendIMReaction& reaction) = 0;
    // The instant messages the Send Instant Message windows sent, oldest first.
    virtual std::vector<SentIM> IMsSent() = 0;
    // The user's IM switches as they stand now; on for everyone at first.
    virtual IMSwitches IMSwitchState() = 0;
};

}  // namespace AolAutomation::FakeClient

// Its rows: one per operation above, with its result, name, parameters and the names passed on, from which
// the proxies for a client on another thread or in another process and that process's side of the control
// channel are made. A new operation is a declaration above, a row here and what the model does for it.
#define AOL_IM_OPERATIONS(X)                                                                 \
    X(WindowHandle, OpenIM, (const std::string& sender, const std::string& captionPrefix),   \
      (sender, captionPrefix))                                                               \
    X(void, IMArrives, (WindowHandle window, const std::string& message), (window, message)) \
    X(std::vector<std::string>, IMConversation, (WindowHandle window), (window))             \
    X(void, SetSendIMReaction, (const SendIMReaction& reaction), (reaction))                 \
    X(std::vector<SentIM>, IMsSent, (), ())                                                  \
    X(IMSwitches, IMSwitchState, (), ())
