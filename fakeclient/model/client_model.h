#pragma once
// The model of the client: its window tree and its reactions, on whatever host runs it.
// It answers the scenario interface directly when it runs in the test's own process.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fakeclient/model/account_windows.h"
#include "fakeclient/model/chat_model.h"
#include "fakeclient/model/client_host.h"
#include "fakeclient/model/client_menus.h"
#include "fakeclient/model/im_model.h"
#include "fakeclient/model/list_box_model.h"
#include "fakeclient/model/mail_model.h"
#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient {

// How many "_AOL_Icon" windows the client's toolbar holds.
inline constexpr int kToolbarIcons = 12;

// What ends a press of one of the client's windows: the mouse button, the space bar or Return, down on
// the window and then up.
enum class Press { Click, Space, Return };

// The press of one window under way: whether the key or mouse button of the press went down on it. A
// handler keeps it in its reaction, so the state goes when the window does (its handler with it) and a
// window that later gets the same handle starts with nothing down. Copies share the state, as the host may
// copy a handler to call it.
class WindowPress {
  public:
    // A press of the given kind, with nothing down yet.
    explicit WindowPress(Press press) : press_(press), down_(std::make_shared<bool>(false)) {}
    // Whether `message` is part of the press: nothing when it is not; false for the key or button going
    // down, and for one going up that did not go down on the window; true for the press ended.
    std::optional<bool> Take(const HostMessage& message) const;

  private:
    Press press_;
    std::shared_ptr<bool> down_;
};

// The client double itself: builds the client's window tree on a host, reacts to the messages its
// windows get, and answers the scenario interface from what it keeps. The frame with its toolbar, keyword
// box and MDI area, the dialogs and the record of what each window received are its own; the chat rooms,
// instant messages, the menus, the account windows and mail are parts, each answering its share of the
// scenario with the windows it makes here.
class ClientModel final : public Scenario {
  public:
    // Builds the frame with its toolbar, keyword box and MDI area on the host.
    explicit ClientModel(ClientHost& host);
    ~ClientModel() override;  // leaves its windows on the host
    // Not copyable: the handlers of its windows point back at it.
    ClientModel(const ClientModel&) = delete;
    ClientModel& operator=(const ClientModel&) = delete;

    WindowHandle OpenChild(const std::string& caption, const std::vector<std::string>& childClasses) override;
    WindowHandle ShowWelcome(const std::string& screenName) override;
    void CloseWindow(WindowHandle window) override;
    WindowHandle ShowDialog(const std::string& text, const std::vector<std::string>& buttons) override;
    // At least the window's latest MessagesKept() messages (all when fewer came), never more than twice
    // that; none once the model closed the window.
    std::vector<Received> MessagesReceived(WindowHandle window) override;
    // As the simulated desktop's record: fewer than an hour of announcements sends a window.
    static constexpr std::size_t kMessagesKept = 64;
    // How many of each window's latest messages its record keeps (kMessagesKept at first, at least 1): a
    // measure of a program over a long run keeps fewer, so the double's own record does not show in it.
    void SetMessagesKept(std::size_t kept) { messagesKept_ = kept == 0 ? 1 : kept; }
    std::size_t MessagesKept() const { return messagesKept_; }
    std::vector<std::string> KeywordsReceived() override { return keywords_; }
    WindowHandle Frame() override { return frame_; }
    WindowHandle KeywordBox() override { return keywordBox_; }
    std::uint32_t PlantMemory(const std::vector<std::uint8_t>& bytes) override {
        return host_.AllocateMemory(bytes);
    }

    // The frame's MDI area, "MDIClient", which holds the rooms and the other child windows.
    WindowHandle MdiArea() const { return mdi_; }
    // The frame's toolbar, "_AOL_Toolbar", which holds the icons and the keyword box.
    WindowHandle Toolbar() const { return toolbar_; }
    // The toolbar's icon `n` (from 1), 0 when there is none.
    WindowHandle ToolbarIcon(int n) const;

    // The chat rooms, for tests and views that follow a room.
    ChatModel& Chat() { return *chat_; }
    const ChatModel& Chat() const { return *chat_; }

    // From now on dialogs ignore presses of their buttons and stay open (or again end).
    void SetDialogsStayOpen(bool stayOpen) { dialogsStayOpen_ = stayOpen; }
    // The signed-on member's screen name, from the last Welcome window shown; empty before one.
    const std::string& ScreenName() const { return screenName_; }

    // For the parts of the client kept in classes of their own: a window made as the model's own, whose
    // messages it records.
    WindowHandle MakeWindow(std::string_view className, std::string_view caption, WindowHandle parent);
    // Gives a window of the model a reaction to its messages, after the model has recorded each.
    void HandleWindow(WindowHandle window, MessageHandler reaction);
    // A new MDI child with the caption, on top of the others.
    WindowHandle OpenMdiWindow(const std::string& caption);
    // Gives a window of the model `action` for each press of it ended; it answers the press's messages.
    void OnPress(WindowHandle window, Press press, std::function<void()> action);
    // As OnPress, for a click: the mouse button down, then up on the window, sent or posted.
    void OnClick(WindowHandle window, std::function<void()> action) {
        OnPress(window, Press::Click, std::move(action));
    }
    // Gives a dialog's button the press of the space bar that ends the dialog, on the client's next turn,
    // unless dialogs stay open; `ended` runs as it goes.
    void EndsDialog(WindowHandle button, WindowHandle dialog, std::function<void()> ended = {});
    // The list the model keeps the window's entries in, made empty when it keeps none yet.
    ListBoxModel& AddList(WindowHandle window);
    // The list the model keeps for the window; null when it keeps none.
    ListBoxModel* FindList(WindowHandle window);
    // The host the model runs on.
    ClientHost& Host() { return host_; }

  private:
    // The part that answers an interface's operations.
    ChatScenario& PartFor(const ChatScenario*) { return *chat_; }
    IMScenario& PartFor(const IMScenario*) { return *im_; }
    MenuScenario& PartFor(const MenuScenario*) { return *menus_; }
    AccountScenario& PartFor(const AccountScenario*) { return *account_; }
    MailScenario& PartFor(const MailScenario*) { return *mail_; }
    // The part that answers an operation, by the interface that declares it.
    template <typename Interface, typename Operation>
    Interface& Part(Operation Interface::*) {
        return PartFor(static_cast<const Interface*>(nullptr));
    }

    void GoToKeyword(const std::string& keyword);

    ClientHost& host_;
    WindowHandle frame_ = 0;
    WindowHandle toolbar_ = 0;
    WindowHandle keywordBox_ = 0;
    WindowHandle mdi_ = 0;
    std::vector<WindowHandle> toolbarIcons_;
    std::map<WindowHandle, std::unique_ptr<ListBoxModel>> lists_;
    std::map<WindowHandle, std::vector<Received>> received_;
    std::size_t messagesKept_ = kMessagesKept;
    std::vector<std::string> keywords_;
    bool dialogsStayOpen_ = false;
    std::set<WindowHandle> endingDialogs_;
    std::string screenName_;

    std::unique_ptr<ChatModel> chat_;
    std::unique_ptr<IMModel> im_;
    std::unique_ptr<AccountWindows> account_;
    std::unique_ptr<ClientMenus> menus_;
    std::unique_ptr<MailModel> mail_;

  public:
    // The chat rooms, instant messages, the menus, the account windows and mail: answered by their parts.
#define AOL_CLIENT_MODEL_FORWARD(Result, Name, Parameters, Arguments) \
    Result Name Parameters override {                                 \
        return Part(&Scenario::Name).Name Arguments;                  \
    }
    AOL_CHAT_OPERATIONS(AOL_CLIENT_MODEL_FORWARD)
    AOL_IM_OPERATIONS(AOL_CLIENT_MODEL_FORWARD)
    AOL_MENU_OPERATIONS(AOL_CLIENT_MODEL_FORWARD)
    AOL_ACCOUNT_OPERATIONS(AOL_CLIENT_MODEL_FORWARD)
    AOL_MAIL_OPERATIONS(AOL_CLIENT_MODEL_FORWARD)
#undef AOL_CLIENT_MODEL_FORWARD
};

}  // namespace AolAutomation::FakeClient
