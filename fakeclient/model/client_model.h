#pragma once
// The model of the client: its window tree and its reactions, on whatever host runs it.
// It answers the scenario interface directly when it runs in the test's own process.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fakeclient/model/client_host.h"
#include "fakeclient/model/im_windows.h"
#include "fakeclient/model/list_box_model.h"
#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient {

class ClientMenus;
class AccountWindows;
class MailModel;

inline constexpr int kToolbarIcons = 12;

// A line of a room as the members there see it: who said it and the bytes said.
struct RoomLine {
    std::string speaker;
    std::string text;
    friend bool operator==(const RoomLine&, const RoomLine&) = default;
};

class ClientModel final : public Scenario {
  public:
    // Builds the frame with its toolbar, keyword box and MDI area on the host.
    explicit ClientModel(ClientHost& host);
    ~ClientModel() override;
    ClientModel(const ClientModel&) = delete;
    ClientModel& operator=(const ClientModel&) = delete;

    WindowHandle OpenRoom(const std::string& name, const std::vector<Member>& members) override;
    WindowHandle OpenChild(const std::string& caption, const std::vector<std::string>& childClasses) override;
    WindowHandle ShowWelcome(const std::string& screenName) override;
    void CloseWindow(WindowHandle window) override;
    WindowHandle ShowDialog(const std::string& text, const std::vector<std::string>& buttons) override;
    void SetRoomLinkReaction(const RoomLinkReaction& reaction) override { roomLinkReaction_ = reaction; }
    std::vector<std::string> Transcript(WindowHandle room) override;
    std::vector<Received> MessagesReceived(WindowHandle window) override;
    std::vector<std::string> KeywordsReceived() override { return keywords_; }
    WindowHandle Frame() override { return frame_; }
    WindowHandle InputBox(WindowHandle room) override;
    WindowHandle KeywordBox() override { return keywordBox_; }

    // Instant messages (im_windows.cpp).
    WindowHandle OpenIM(const std::string& sender, const std::string& captionPrefix) override;
    void IMArrives(WindowHandle window, const std::string& message) override;
    std::vector<std::string> IMConversation(WindowHandle window) override;
    void SetSendIMReaction(const SendIMReaction& reaction) override { im_.reaction = reaction; }
    std::vector<SentIM> IMsSent() override { return im_.sent; }
    IMSwitches IMSwitchState() override { return im_.switches; }

    WindowHandle MdiArea() const { return mdi_; }
    WindowHandle Toolbar() const { return toolbar_; }
    // The room's member list, and a room member's line as other members would post it.
    WindowHandle MemberList(WindowHandle room) const;
    void MemberSays(WindowHandle room, const std::string& line);
    void MemberSays(WindowHandle room, const std::string& speaker, const std::string& line);
    // A member comes into the room: a new entry at the end of its member list, with its record.
    void MemberEnters(WindowHandle room, const Member& member);
    // Whether the check box of the room's member at `index` is ticked.
    bool MemberTicked(WindowHandle room, std::size_t index) const;
    // How long after a double click the member's window opens; nothing: it never opens.
    void SetMemberWindowDelay(std::optional<double> seconds) { memberWindowDelay_ = seconds; }
    // Check boxes that ignore clicks, and dialogs that ignore their buttons.
    void SetCheckBoxesStuck(bool stuck) { checkBoxesStuck_ = stuck; }
    void SetDialogsStayOpen(bool stayOpen) { dialogsStayOpen_ = stayOpen; }
    // Called after each line that reaches a room, for views that show the room as it changes.
    void SetTranscriptListener(std::function<void(WindowHandle room, const std::string& line)> listener) {
        transcriptListener_ = std::move(listener);
    }

    // For views of the room: its name, who is in it, and its lines with their speakers; the lines the
    // room's input box sent come from the signed-on member (the Welcome window's name).
    std::string RoomName(WindowHandle room) const;
    std::vector<std::string> Members(WindowHandle room) const;
    std::vector<RoomLine> RoomLines(WindowHandle room) const;
    const std::string& ScreenName() const { return screenName_; }
    void SetRoomLineListener(std::function<void(WindowHandle room, const RoomLine& line)> listener) {
        roomLineListener_ = std::move(listener);
    }
    // How many lines the room has had, and those from the `first`-th on, so a view that keeps up with
    // the room copies only what is new.
    std::size_t RoomLineCount(WindowHandle room) const;
    std::vector<RoomLine> RoomLinesFrom(WindowHandle room, std::size_t first) const;

    // --- The menu bar, the toolbar's popup menus and the account windows (client_menus.cpp,
    // account_windows.cpp).
    void SetMenuBar(const std::vector<MenuItem>& bar) override;
    std::vector<std::uint32_t> CommandsRun() override;
    void SetProfile(const std::string& screenName, const ProfileReaction& reaction) override;
    void SetParentalControlsReaction(const ParentalControlsReaction& reaction) override;
    void SetPreferencesReaction(const PreferencesReaction& reaction) override;
    std::vector<std::vector<bool>> MailPreferencesApplied() override;
    // The toolbar's icon `n` (from 1), 0 when there is none.
    WindowHandle ToolbarIcon(int n) const;

    // Mail, kept by the mail windows' own part of the model.
    WindowHandle OpenMailbox(const std::vector<std::vector<std::string>>& pages) override;
    WindowHandle OpenIncomingMailWindow(const std::vector<std::string>& entries) override;
    std::vector<std::string> MailEntries(WindowHandle window, std::int32_t page) override;
    void SetMailRemoveRefused(bool refused) override;
    void SetKnownScreenNames(const std::vector<std::string>& names) override;
    std::vector<SentMail> MailsSent() override;

    // For the parts of the client kept in files of their own: windows made, handled and listed as the
    // model's own, and the toolbar's icons (from 1).
    WindowHandle MakeWindow(std::string_view className, std::string_view caption, WindowHandle parent) {
        return Make(className, caption, parent);
    }
    void HandleWindow(WindowHandle window, MessageHandler reaction) { Handle(window, std::move(reaction)); }
    WindowHandle OpenMdiWindow(const std::string& caption) { return OpenMdiChild(caption); }
    ListBoxModel& AddList(WindowHandle window);
    ListBoxModel* FindList(WindowHandle window);
    ClientHost& Host() { return host_; }

  private:
    struct Room {
        WindowHandle transcript = 0;
        WindowHandle input = 0;
        WindowHandle members = 0;
        std::vector<RoomLine> lines;
        std::vector<Member> memberList;
    };

    WindowHandle Make(std::string_view className, std::string_view caption, WindowHandle parent);
    void Handle(WindowHandle window, MessageHandler reaction);
    WindowHandle OpenMdiChild(const std::string& caption);
    void AddLine(WindowHandle room, const std::string& speaker, const std::string& line);
    std::uint32_t PlaceMemberRecord(const Member& member);
    void GoToKeyword(const std::string& keyword);
    void OpenMemberWindow(WindowHandle room, std::size_t index);
    Member* FindMember(WindowHandle room, std::size_t index);

    ClientHost& host_;
    WindowHandle frame_ = 0;
    WindowHandle toolbar_ = 0;
    WindowHandle keywordBox_ = 0;
    WindowHandle mdi_ = 0;
    std::map<WindowHandle, Room> rooms_;
    std::map<WindowHandle, std::unique_ptr<ListBoxModel>> lists_;
    std::map<WindowHandle, std::vector<Received>> received_;
    std::vector<std::string> keywords_;
    std::optional<RoomLinkReaction> roomLinkReaction_;
    std::optional<double> memberWindowDelay_ = 0.0;
    bool checkBoxesStuck_ = false;
    bool dialogsStayOpen_ = false;
    std::set<WindowHandle> pressed_;  // buttons and boxes with the key or mouse button down on them
    std::set<WindowHandle> endingDialogs_;
    std::function<void(WindowHandle, const std::string&)> transcriptListener_;
    std::function<void(WindowHandle, const RoomLine&)> roomLineListener_;
    std::string screenName_;

    // Instant messages (im_windows.cpp).
    bool GoToIMLink(const std::string& keyword);
    void OpenSendIMWindow(const std::string& recipient, SendIMReaction reaction);
    void AddSendIMControl(WindowHandle window, SendIMReaction reaction);
    void HandleIcon(WindowHandle icon, std::function<void()> onClick);
    void EndsDialogOnSpace(WindowHandle button, WindowHandle dialog);
    void SendFrom(WindowHandle window);
    void AskAvailability(WindowHandle window);
    void AddIMLine(WindowHandle window, const std::string& speaker, const std::string& message);
    void ForgetIMWindow(WindowHandle window);
    InstantMessaging im_;
    friend class ClientMenus;
    friend class AccountWindows;
    std::vector<WindowHandle> toolbarIcons_;
    std::unique_ptr<AccountWindows> account_;
    std::unique_ptr<ClientMenus> menus_;
    std::unique_ptr<MailModel> mail_;
};

}  // namespace AolAutomation::FakeClient
