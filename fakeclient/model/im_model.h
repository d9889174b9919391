#pragma once
// The client's instant messages: the instant-message windows with their conversations, the Send Instant
// Message window the link opens with its send and availability icons, the client's answers, what it sent
// and the IM switches.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/window_handle.h"
#include "fakeclient/model/im_scenario.h"

namespace AolAutomation::FakeClient {

class ClientModel;

// The instant-message part of the client model, which answers the scenario's instant-message requests; a
// window's state goes when the window closes.
class IMModel final : public IMScenario {
  public:
    // No window is open, and the Send Instant Message link opens none until a reaction is set.
    explicit IMModel(ClientModel& client) : client_(client) {}

    WindowHandle OpenIM(const std::string& sender, const std::string& captionPrefix) override;
    void IMArrives(WindowHandle window, const std::string& message) override;
    std::vector<std::string> IMConversation(WindowHandle window) override;
    void SetSendIMReaction(const SendIMReaction& reaction) override { reaction_ = reaction; }
    std::vector<SentIM> IMsSent() override { return sent_; }
    IMSwitches IMSwitchState() override { return switches_; }

    // Takes the client to `keyword`; true when it is the Send Instant Message link.
    bool GoTo(const std::string& keyword);
    // Forgets the window: the window system may give its handle to a new one.
    void Forget(WindowHandle window);

  private:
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

    void ForgetOnClose(WindowHandle window);
    void OpenSendIMWindow(const std::string& recipient, SendIMReaction reaction);
    void AddSendIMControl(WindowHandle window, SendIMReaction reaction);
    void SendFrom(WindowHandle window);
    void AskAvailability(WindowHandle window);
    void AddLine(WindowHandle window, const std::string& speaker, const std::string& message);

    ClientModel& client_;
    std::map<WindowHandle, Conversation> conversations_;
    std::map<WindowHandle, SendWindow> sendWindows_;
    // How the client answers the Send Instant Message link; until a scenario sets it, the link opens no
    // window.
    std::optional<SendIMReaction> reaction_;
    std::vector<SentIM> sent_;
    // On for everyone at first.
    IMSwitches switches_;
    // Availability dialogs still up, with the "Static" that shows their answer.
    std::map<WindowHandle, WindowHandle> answers_;
};

}  // namespace AolAutomation::FakeClient
