// The mailbox, the Incoming/Saved Mail window, their lists and the mail opened from them.

#include "client/client_names.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/mail_model.h"

namespace AolAutomation::FakeClient {

namespace CN = ClientNames;

namespace {

constexpr const char* kMailboxCaption = "Online Mailbox";
constexpr int kMailboxIcons = 8;
constexpr int kMailboxRemoveIcon = 7;
constexpr int kIncomingIcons = 5;
constexpr int kIncomingRemoveIcon = 4;
constexpr int kOpenMailIcons = 8;
constexpr int kForwardIcon = 7;
constexpr const char* kForwardPrefix = "Fwd: ";

// The sender and subject of an entry: the fields after the first and the second TAB.
std::string Field(const std::string& entry, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = entry.find('\t', at);
        if (at == std::string::npos) return {};
        ++at;
    }
    const std::size_t end = n < 2 ? entry.find('\t', at) : std::string::npos;
    return entry.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace

MailModel::MailModel(ClientModel& client) : client_(client) {
    client_.OnClick(client_.ToolbarIcon(2), [this] { OpenCompose(CN::kWriteMail, false, ""); });
}

WindowHandle MailModel::MakeList(WindowHandle parent, const std::vector<std::string>& entries) {
    const WindowHandle list = client_.MakeWindow(CN::kTree, "", parent);
    ListBoxModel& model = client_.AddList(list);
    for (const std::string& entry : entries)
        model.Add(entry);
    // Return, the key down and then up, opens the selected mail.
    client_.OnPress(list, Press::Return, [this, list] { OpenSelected(list); });
    return list;
}

WindowHandle MailModel::OpenMailbox(const std::vector<std::vector<std::string>>& pages) {
    const WindowHandle mailbox = client_.OpenMdiWindow(kMailboxCaption);
    const WindowHandle tabs = client_.MakeWindow(CN::kTabControl, "", mailbox);
    std::vector<WindowHandle>& lists = lists_[mailbox];
    for (const std::vector<std::string>& entries : pages)
        lists.push_back(MakeList(client_.MakeWindow(CN::kTabPage, "", tabs), entries));
    for (int i = 1; i <= kMailboxIcons; ++i) {
        const WindowHandle icon = client_.MakeWindow(CN::kIcon, "", mailbox);
        if (i == kMailboxRemoveIcon && !lists.empty()) {
            const WindowHandle first = lists.front();
            client_.OnClick(icon, [this, first] { RemoveSelected(first); });
        }
    }
    return mailbox;
}

WindowHandle MailModel::OpenIncomingMailWindow(const std::vector<std::string>& entries) {
    const WindowHandle window = client_.OpenMdiWindow(CN::kIncomingSavedMail);
    const WindowHandle list = MakeList(window, entries);
    lists_[window].push_back(list);
    for (int i = 1; i <= kIncomingIcons; ++i) {
        const WindowHandle icon = client_.MakeWindow(CN::kIcon, "", window);
        if (i == kIncomingRemoveIcon) client_.OnClick(icon, [this, list] { RemoveSelected(list); });
    }
    return window;
}

std::vector<std::string> MailModel::MailEntries(WindowHandle window, std::int32_t page) {
    std::vector<std::string> entries;
    const auto it = lists_.find(window);
    if (it == lists_.end() || page < 1 || static_cast<std::size_t>(page) > it->second.size()) return entries;
    if (const ListBoxModel* list = client_.FindList(it->second[static_cast<std::size_t>(page) - 1])) {
        for (const ListBoxModel::Entry& entry : list->Entries())
            entries.push_back(entry.text);
    }
    return entries;
}

void MailModel::RemoveSelected(WindowHandle list) {
    ListBoxModel* model = client_.FindList(list);
    if (model == nullptr || removeRefused_ || model->Selection() < 0) return;
    HostMessage remove;
    remove.message = LB_DELETESTRING;
    remove.wParam = static_cast<std::uint32_t>(model->Selection());
    model->Answer(remove);
}

void MailModel::OpenSelected(WindowHandle list) {
    const ListBoxModel* model = client_.FindList(list);
    if (model == nullptr || model->Selection() < 0) return;
    const std::string entry = model->Entries()[static_cast<std::size_t>(model->Selection())].text;
    const std::string sender = Field(entry, 1);
    const std::string subject = Field(entry, 2);
    // The mail opens on the client's next turn, as a window of its own.
    client_.Host().After(0, [this, sender, subject] {
        const WindowHandle mail = client_.OpenMdiWindow(subject);
        for (int i = 1; i <= kOpenMailIcons; ++i) {
            const WindowHandle icon = client_.MakeWindow(CN::kIcon, "", mail);
            if (i == kForwardIcon) {
                client_.OnClick(icon, [this, subject] {
                    OpenCompose(kForwardPrefix + subject, true, kForwardPrefix + subject);
                });
            }
        }
        // The text area last: a window with it is an open mail, and by then its icons are there.
        client_.MakeWindow(CN::kRichText, "From: " + sender + "\r\nSubject: " + subject, mail);
    });
}

}  // namespace AolAutomation::FakeClient
