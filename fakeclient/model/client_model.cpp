#include "fakeclient/model/client_model.h"

#include <string_view>

#include "client/client_names.h"
#include "client/win_constants.h"

namespace AolAutomation::FakeClient {

namespace CN = ClientNames;

ClientModel::ClientModel(ClientHost& host) : host_(host) {
    frame_ = MakeWindow(CN::kFrame, "America Online", 0);
    const WindowHandle outer = MakeWindow(CN::kToolbarOuter, "", frame_);
    toolbar_ = MakeWindow(CN::kToolbar, "", outer);
    for (int i = 0; i < kToolbarIcons; ++i)
        toolbarIcons_.push_back(MakeWindow(CN::kIcon, "", toolbar_));
    const WindowHandle combo = MakeWindow(CN::kComboBox, "", toolbar_);
    keywordBox_ = MakeWindow(CN::kEdit, "", combo);
    mdi_ = MakeWindow(CN::kMdiClient, "", frame_);

    // The keyword box: a space, then Enter takes the client to the keyword it holds.
    HandleWindow(keywordBox_, [this](WindowHandle box, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message != WM_CHAR) return std::nullopt;
        std::string text = host_.WindowText(box);
        if (m.wParam == 13) {
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            keywords_.push_back(text);
            host_.SetWindowText(box, "");
            GoToKeyword(text);
        } else if (m.wParam >= 32) {
            host_.SetWindowText(box, text + static_cast<char>(m.wParam));
        }
        return 0;
    });

    chat_ = std::make_unique<ChatModel>(*this);
    im_ = std::make_unique<IMModel>(*this);
    account_ = std::make_unique<AccountWindows>(*this);
    menus_ = std::make_unique<ClientMenus>(*this, [this](std::uint32_t command) { account_->Run(command); });
    mail_ = std::make_unique<MailModel>(*this);
}

ClientModel::~ClientModel() = default;

WindowHandle ClientModel::MakeWindow(std::string_view className, std::string_view caption,
                                     WindowHandle parent) {
    const WindowHandle window = host_.CreateWindow(className, caption, parent);
    HandleWindow(window, nullptr);
    return window;
}

void ClientModel::HandleWindow(WindowHandle window, MessageHandler reaction) {
    // Every window of the client keeps a record of what it received before it reacts.
    host_.SetHandler(
        window, [this, reaction](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
            std::vector<Received>& record = received_[w];
            // The oldest half goes at once, so each message's share of the moving stays constant.
            if (record.size() >= 2 * messagesKept_)
                record.erase(record.begin(),
                             record.begin() + static_cast<std::ptrdiff_t>(record.size() - messagesKept_ + 1));
            record.push_back(Received{m.message, m.wParam, m.lParam, m.text});
            if (auto list = lists_.find(w); list != lists_.end()) {
                if (auto answer = list->second->Answer(m)) return answer;
            }
            return reaction ? reaction(w, m) : std::nullopt;
        });
}

std::optional<bool> WindowPress::Take(const HostMessage& m) const {
    const bool mouse = press_ == Press::Click;
    const std::uint32_t down = mouse ? WM_LBUTTONDOWN : WM_KEYDOWN;
    const std::uint32_t up = mouse ? WM_LBUTTONUP : WM_KEYUP;
    if (m.message != down && m.message != up) return std::nullopt;
    if (!mouse && m.wParam != (press_ == Press::Space ? VK_SPACE : VK_RETURN)) return std::nullopt;
    const bool wasDown = *down_;
    *down_ = m.message == down;
    return m.message == up && wasDown;
}

void ClientModel::OnPress(WindowHandle window, Press press, std::function<void()> action) {
    WindowPress pressed(press);
    HandleWindow(window,
                 [pressed, action](WindowHandle, const HostMessage& m) -> std::optional<std::int32_t> {
                     const std::optional<bool> ended = pressed.Take(m);
                     if (!ended) return std::nullopt;
                     if (*ended) action();
                     return 0;
                 });
}

void ClientModel::EndsDialog(WindowHandle button, WindowHandle dialog, std::function<void()> ended) {
    // The dialog goes when the client next gets its turn, as a dialog's own loop ends.
    OnPress(button, Press::Space, [this, dialog, ended] {
        if (dialogsStayOpen_ || !endingDialogs_.insert(dialog).second) return;
        host_.After(0, [this, dialog, ended] {
            endingDialogs_.erase(dialog);
            if (ended) ended();
            host_.DestroyWindow(dialog);
        });
    });
}

WindowHandle ClientModel::ToolbarIcon(int n) const {
    if (n < 1 || n > static_cast<int>(toolbarIcons_.size())) return 0;
    return toolbarIcons_[static_cast<std::size_t>(n - 1)];
}

WindowHandle ClientModel::OpenMdiWindow(const std::string& caption) {
    const WindowHandle child = MakeWindow(CN::kChild, caption, mdi_);
    host_.BringToTop(child);
    return child;
}

void ClientModel::GoToKeyword(const std::string& keyword) {
    if (account_->GoTo(keyword)) return;
    if (im_->GoTo(keyword)) return;
    chat_->GoTo(keyword);
}

WindowHandle ClientModel::ShowDialog(const std::string& text, const std::vector<std::string>& buttons) {
    // Its caption comes last: a dialog is found by it only once its controls are there, as a real one.
    const WindowHandle dialog = MakeWindow(CN::kDialog, "", 0);
    MakeWindow(CN::kPlainStatic, text, dialog);
    for (const std::string& caption : buttons) {
        EndsDialog(MakeWindow(CN::kButton, caption, dialog), dialog);
    }
    host_.SetWindowText(dialog, CN::kDialogCaption);
    return dialog;
}

WindowHandle ClientModel::OpenChild(const std::string& caption,
                                    const std::vector<std::string>& childClasses) {
    const WindowHandle window = OpenMdiWindow(caption);
    for (const std::string& className : childClasses) {
        const WindowHandle child = MakeWindow(className, "", window);
        if (className == CN::kListBox || className == CN::kTree)
            lists_[child] = std::make_unique<ListBoxModel>();
    }
    return window;
}

WindowHandle ClientModel::ShowWelcome(const std::string& screenName) {
    screenName_ = screenName;
    return OpenMdiWindow(std::string(CN::kWelcomePrefix) + screenName + "!");
}

void ClientModel::CloseWindow(WindowHandle window) {
    chat_->Forget(window);
    im_->Forget(window);
    received_.erase(window);
    host_.DestroyWindow(window);
}

std::vector<Received> ClientModel::MessagesReceived(WindowHandle window) {
    auto it = received_.find(window);
    return it == received_.end() ? std::vector<Received>() : it->second;
}

ListBoxModel& ClientModel::AddList(WindowHandle window) {
    auto& list = lists_[window];
    if (!list) list = std::make_unique<ListBoxModel>();
    return *list;
}

ListBoxModel* ClientModel::FindList(WindowHandle window) {
    auto it = lists_.find(window);
    return it == lists_.end() ? nullptr : it->second.get();
}

}  // namespace AolAutomation::FakeClient
