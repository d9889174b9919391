#pragma once
// The client's mail windows: the mailbox and the Incoming/Saved Mail window with their lists, the open
// mail, the Write Mail and forward windows, the Error window and the question about an unsent mail.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/window_handle.h"
#include "fakeclient/model/mail_scenario.h"

namespace AolAutomation::FakeClient {

class ClientModel;

// The mail part of the client model, which answers the scenario's mail requests.
class MailModel final : public MailScenario {
  public:
    // Makes the toolbar's second icon open Write Mail.
    explicit MailModel(ClientModel& client);

    WindowHandle OpenMailbox(const std::vector<std::vector<std::string>>& pages) override;
    WindowHandle OpenIncomingMailWindow(const std::vector<std::string>& entries) override;
    std::vector<std::string> MailEntries(WindowHandle window, std::int32_t page) override;
    void SetMailRemoveRefused(bool refused) override { removeRefused_ = refused; }
    void SetKnownScreenNames(const std::vector<std::string>& names) override;
    std::vector<SentMail> MailsSent() override { return sent_; }

  private:
    // A window in which mail is written: Write Mail, or the forward window with its "Send Now" label.
    struct Compose {
        WindowHandle to = 0;
        WindowHandle subject = 0;
        WindowHandle body = 0;
        WindowHandle sendIcon = 0;
        bool asking = false;
    };

    WindowHandle MakeList(WindowHandle parent, const std::vector<std::string>& entries);
    void RemoveSelected(WindowHandle list);
    void OpenSelected(WindowHandle list);
    WindowHandle OpenCompose(const std::string& caption, bool forward, const std::string& proposedSubject);
    // The controls that come after the window itself, one per client turn: the icons, then the combo boxes.
    void BuildLater(WindowHandle window, int icon, bool forward);
    void Send(WindowHandle window);
    void AskAboutUnsent(WindowHandle window);
    void ShowError(const std::vector<std::string>& unknown);
    bool Known(const std::string& name) const;

    ClientModel& client_;
    std::map<WindowHandle, std::vector<WindowHandle>> lists_;  // mailbox or incoming window -> its lists
    std::map<WindowHandle, Compose> composes_;
    std::map<WindowHandle, std::string> views_;  // Error window views -> their text
    std::set<std::string> known_;
    std::set<WindowHandle> answered_;  // questions answered, going on the next turn
    std::vector<SentMail> sent_;
    bool removeRefused_ = false;
};

}  // namespace AolAutomation::FakeClient
