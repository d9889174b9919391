#pragma once
// What a test asks of the client double's mail: the mailbox and the Incoming/Saved Mail window with their
// lists, whether removing works, the screen names the service knows, and the mails sent.

#include <cstdint>
#include <string>
#include <vector>

#include "client/window_handle.h"

namespace AolAutomation::FakeClient {

// A mail the client sent: the recipient, subject and text fields as they stood when it went.
struct SentMail {
    std::string to;       // the recipient field
    std::string subject;  // the subject field
    std::string body;     // the text field
    // Equal when all three fields are.
    friend bool operator==(const SentMail&, const SentMail&) = default;
};

// The client's mail, as a test builds and reads it.
class MailScenario {
  public:
    virtual ~MailScenario() = default;

    // The mailbox on top of the MDI children: a tab control with one page per list given (one to three),
    // each page's "_AOL_Tree" holding the entries byte for byte ("flags", TAB, sender, TAB, subject).
    // Return in a list opens the selected mail; the mailbox's 7th icon removes the selected entry of the
    // first page. Returns the mailbox.
    virtual WindowHandle OpenMailbox(const std::vector<std::vector<std::string>>& pages) = 0;
    // The "Incoming/Saved Mail" window with one list; its 4th icon removes the selected entry.
    virtual WindowHandle OpenIncomingMailWindow(const std::vector<std::string>& entries) = 0;
    // The entries a mail list holds now: page `page` (from 1) of a mailbox, or the one list of the
    // Incoming/Saved Mail window.
    virtual std::vector<std::string> MailEntries(WindowHandle window, std::int32_t page) = 0;
    // From now on remove clicks remove nothing (or again remove).
    virtual void SetMailRemoveRefused(bool refused) = 0;
    // The screen names the service knows (compared without spaces and in lower case); "*" never is.
    virtual void SetKnownScreenNames(const std::vector<std::string>& names) = 0;
    // The mails the client sent, oldest first.
    virtual std::vector<SentMail> MailsSent() = 0;
};

}  // namespace AolAutomation::FakeClient

// Its rows: one per operation above, with its result, name, parameters and the names passed on, from which
// the proxies for a client on another thread or in another process and that process's side of the control
// channel are made. A new operation is a declaration above, a row here and what the model does for it.
#define AOL_MAIL_OPERATIONS(X)                                                                         \
    X(WindowHandle, OpenMailbox, (const std::vector<std::vector<std::string>>& pages), (pages))        \
    X(WindowHandle, OpenIncomingMailWindow, (const std::vector<std::string>& entries), (entries))      \
    X(std::vector<std::string>, MailEntries, (WindowHandle window, std::int32_t page), (window, page)) \
    X(void, SetMailRemoveRefused, (bool refused), (refused))                                           \
    X(void, SetKnownScreenNames, (const std::vector<std::string>& names), (names))                     \
    X(std::vector<SentMail>, MailsSent, (), ())
