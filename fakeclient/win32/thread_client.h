#pragma once
// The client double on a second thread of this process, with its own message loop. Every call is carried
// over to that thread (a message sent to its control window), so the model is only ever touched there, and
// the library's messages to the client's windows are real messages between threads.

#include <functional>
#include <thread>
#include <utility>

#include "fakeclient/win32/client_driver.h"
#include "fakeclient/win32/client_side.h"
#include "fakeclient/win32/kernel_object.h"
#include "fakeclient/win32/stall_release.h"
#include "fakeclient/win32/win32_client_host.h"

namespace AolAutomation::FakeClient {

class ThreadClient final : public ClientDriver {
  public:
    // Returns once the client's windows are up. Its timed reactions pass `gate` when one is given (see
    // ReactionGate); it must outlive the client.
    explicit ThreadClient(ReactionGate* gate = nullptr);
    ~ThreadClient() override;
    ThreadClient(const ThreadClient&) = delete;
    ThreadClient& operator=(const ThreadClient&) = delete;

    // Runs `f` on the client's thread and returns when it is done.
    void Run(const std::function<void(ClientSide&)>& f);

    WindowHandle OpenRoom(const std::string& name, const std::vector<Member>& members) override;
    WindowHandle OpenChild(const std::string& caption, const std::vector<std::string>& childClasses) override;
    WindowHandle ShowWelcome(const std::string& screenName) override;
    void CloseWindow(WindowHandle window) override;
    WindowHandle ShowDialog(const std::string& text, const std::vector<std::string>& buttons) override;
    void SetRoomLinkReaction(const RoomLinkReaction& reaction) override;
    std::vector<std::string> Transcript(WindowHandle room) override;
    std::vector<Received> MessagesReceived(WindowHandle window) override;
    std::vector<std::string> KeywordsReceived() override;
    WindowHandle Frame() override;
    WindowHandle InputBox(WindowHandle room) override;
    WindowHandle KeywordBox() override;
    WindowHandle OpenIM(const std::string& sender, const std::string& captionPrefix) override;
    void IMArrives(WindowHandle window, const std::string& message) override;
    std::vector<std::string> IMConversation(WindowHandle window) override;
    void SetSendIMReaction(const SendIMReaction& reaction) override;
    std::vector<SentIM> IMsSent() override;
    IMSwitches IMSwitchState() override;

    void SetMenuBar(const std::vector<MenuItem>& bar) override;
    std::vector<std::uint32_t> CommandsRun() override;
    void SetProfile(const std::string& screenName, const ProfileReaction& reaction) override;
    void SetParentalControlsReaction(const ParentalControlsReaction& reaction) override;
    void SetPreferencesReaction(const PreferencesReaction& reaction) override;
    std::vector<std::vector<bool>> MailPreferencesApplied() override;
    WindowHandle OpenMailbox(const std::vector<std::vector<std::string>>& pages) override;
    WindowHandle OpenIncomingMailWindow(const std::vector<std::string>& entries) override;
    std::vector<std::string> MailEntries(WindowHandle window, std::int32_t page) override;
    void SetMailRemoveRefused(bool refused) override;
    void SetKnownScreenNames(const std::vector<std::string>& names) override;
    std::vector<SentMail> MailsSent() override;

    void Settle() override;
    std::uint32_t PlantMemory(const std::vector<std::uint8_t>& bytes) override;
    WindowHandle OpenStallingWindow() override;
    void ReleaseStalls() override { release_.Release(); }

    // From here until ReleaseMenuKeys, a key press that reaches one of the client's popup menus waits there
    // for the release (30 s at most) before the menu acts on it: what a driver posts to the menu meanwhile
    // all reaches it while it is open, as when the client takes its turn only after the driver's.
    void HoldMenuKeys();
    // Lets the held keys and every later one through; from any thread.
    void ReleaseMenuKeys();

  private:
    template <typename F>
    auto OnClient(F f) {
        decltype(f(std::declval<ClientSide&>())) result{};
        Run([&](ClientSide& side) { result = f(side); });
        return result;
    }

    StallRelease release_;
    UniqueKernelObject menuKeys_;  // the menu keys' release: a manual-reset event, set when not held
    std::thread thread_;
    ClientSide* side_ = nullptr;
    WindowHandle control_ = 0;
};

}  // namespace AolAutomation::FakeClient
