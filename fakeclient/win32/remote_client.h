#pragma once
// The client double in its own process: starts fakeclient.exe (from this program's folder) and speaks to
// it over the control channel, so the library's messages, texts and memory reads cross a process boundary.
// Made and used on one thread, which receives the replies while it waits for each request.

#include <memory>
#include <string>

#include "fakeclient/win32/client_driver.h"

namespace AolAutomation::FakeClient {

class RemoteClient final : public ClientDriver {
  public:
    // Returns once fakeclient.exe's windows are up, or with Error() telling why they are not.
    RemoteClient();
    ~RemoteClient() override;
    RemoteClient(const RemoteClient&) = delete;
    RemoteClient& operator=(const RemoteClient&) = delete;

    // Empty while the client is up and has answered every request.
    const std::string& Error() const;
    std::uint32_t ProcessId() const;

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
    void ReleaseStalls() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace AolAutomation::FakeClient
