// The windows in which mail is written (Write Mail and the forward window), what sending them does, the
// Error window for recipients the service does not know, and the question about a mail closed unsent.

#include <algorithm>
#include <cctype>

#include "client/client_names.h"
#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/mail_model.h"

namespace AolAutomation::FakeClient {

namespace CN = ClientNames;

namespace {

// The controls come one per client turn, this far apart.
constexpr double kBuildPaceSeconds = 0.02;
// Icons are counted from 1 in the order they are made, so the send icon is the 14th of 16 in Write
// Mail and the 12th in the forward window.
constexpr int kComposeIcons = 16;
constexpr int kWriteMailSendIcon = 14;
constexpr int kForwardSendIcon = 12;
constexpr const char* kErrorHeading =
    "Your mail has not been sent.\r\nThe following screen names are not valid mail recipients:";
constexpr const char* kErrorExplanation = "Not a known screen name";
constexpr const char* kUnsentQuestion = "This mail has not been sent. Do you want to send it now?";
constexpr const char* kYesButton = "&Yes";

// A name as the service compares it: without spaces, in lower case.
std::string ComparisonForm(const std::string& name) {
    // "Bob Smith" becomes "bobsmith". The cast to unsigned char is needed because std::tolower is
    // undefined for negative values other than EOF.
    std::string form;
    for (char c : name) {
        if (c != ' ') form.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return form;
}

// The recipients of a "to" field: the names between commas, without the spaces around them.
std::vector<std::string> Recipients(const std::string& to) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The bound is inclusive so that the part after the last comma is read too. "Bob, Al" has size
    // 7: the comma at 3 gives "Bob" and start 4, then the end at 7 gives "Al" and start 8, which
    // ends the loop.
    while (start <= to.size()) {
        std::size_t end = to.find(',', start);
        if (end == std::string::npos) end = to.size();
        std::string name = to.substr(start, end - start);
        // For a part that is all spaces the search gives npos, so this erases the whole part, and
        // the empty name is then skipped.
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty()) names.push_back(name);
        start = end + 1;
    }
    return names;
}

}  // namespace

void MailModel::SetKnownScreenNames(const std::vector<std::string>& names) {
    // The new list replaces the old one. Names are stored in comparison form, and Known must look
    // them up in the same form.
    known_.clear();
    for (const std::string& name : names)
        known_.insert(ComparisonForm(name));
}

bool MailModel::Known(const std::string& name) const {
    // "*" is refused even when the list holds it.
    return name != "*" && known_.count(ComparisonForm(name)) != 0;
}

WindowHandle MailModel::OpenCompose(const std::string& caption, bool forward,
                                    const std::string& proposedSubject) {
    const WindowHandle window = client_.OpenMdiWindow(caption);
    if (forward) client_.MakeWindow(CN::kStatic, CN::kSendNow, window);
    Compose compose;
    compose.to = client_.MakeWindow(CN::kAolEdit, "", window);
    // This field's handle is not kept, so Send does not read what is typed here.
    client_.MakeWindow(CN::kAolEdit, "", window);
    compose.subject = client_.MakeWindow(CN::kAolEdit, proposedSubject, window);
    compose.body = client_.MakeWindow(CN::kRichText, "", window);
    // The entry marks the mail as open and unsent. It has to exist before the first delayed turn,
    // because BuildLater stops when it finds none.
    composes_[window] = compose;
    // Closing a mail that has not gone asks first.
    client_.HandleWindow(window, [this](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message != WM_CLOSE) return std::nullopt;
        AskAboutUnsent(w);
        return 0;
    });
    BuildLater(window, 1, forward);
    return window;
}

void MailModel::BuildLater(WindowHandle window, int icon, bool forward) {
    client_.Host().After(kBuildPaceSeconds, [this, window, icon, forward] {
        // The mail may have been sent or dropped between two turns; the chain of turns then ends
        // here.
        if (composes_.count(window) == 0) return;
        // Turn 17, about 0.34 seconds after opening, adds the two combo boxes together and
        // schedules nothing more.
        if (icon > kComposeIcons) {
            client_.MakeWindow(CN::kComboBox, "", window);
            client_.MakeWindow(CN::kFontCombo, "", window);
            return;
        }
        const WindowHandle made = client_.MakeWindow(CN::kIcon, "", window);
        if (icon == (forward ? kForwardSendIcon : kWriteMailSendIcon)) {
            client_.OnClick(made, [this, window] { Send(window); });
        }
        BuildLater(window, icon + 1, forward);
    });
}

void MailModel::Send(WindowHandle window) {
    const auto it = composes_.find(window);
    if (it == composes_.end()) return;
    ClientHost& host = client_.Host();
    const SentMail mail{host.WindowText(it->second.to), host.WindowText(it->second.subject),
                        host.WindowText(it->second.body)};
    const std::vector<std::string> recipients = Recipients(mail.to);
    // With no recipient nothing is sent and no error is shown; the mail stays open.
    if (recipients.empty()) return;
    std::vector<std::string> unknown;
    std::copy_if(recipients.begin(), recipients.end(), std::back_inserter(unknown),
                 [this](const std::string& name) { return !Known(name); });
    // A single unknown name holds the mail back from all its recipients. The entry and the window
    // stay, so the names can be corrected and the mail sent again.
    if (!unknown.empty()) {
        host.After(0, [this, unknown] { ShowError(unknown); });
        return;
    }
    sent_.push_back(mail);
    // Erasing the entry before the window closes means that a second click in between finds
    // nothing to send, and that a WM_CLOSE raises no question.
    composes_.erase(it);
    host.After(0, [this, window] { client_.CloseWindow(window); });
}

void MailModel::ShowError(const std::vector<std::string>& unknown) {
    const WindowHandle error = client_.OpenMdiWindow(CN::kError);
    const WindowHandle view = client_.MakeWindow(CN::kView, "", error);
    std::string text = kErrorHeading;
    for (const std::string& name : unknown)
        text += "\r\n" + name + " - " + kErrorExplanation;
    // The view is made with an empty caption; its text is kept here and handed out by the handler
    // below when asked for.
    views_[view] = text;
    client_.HandleWindow(view, [this](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        const std::string& shown = views_[w];
        if (m.message == WM_GETTEXTLENGTH) return static_cast<std::int32_t>(shown.size());
        if (m.message == WM_GETTEXT) return CopyToBuffer(shown, m.buffer, m.wParam);
        return std::nullopt;
    });
}

void MailModel::AskAboutUnsent(WindowHandle window) {
    const auto it = composes_.find(window);
    // The flag keeps repeated closes from stacking up dialogs while one is still unanswered.
    if (it == composes_.end() || it->second.asking) return;
    it->second.asking = true;
    const WindowHandle dialog = client_.MakeWindow(CN::kDialog, CN::kDialogCaption, 0);
    client_.MakeWindow(CN::kPlainStatic, kUnsentQuestion, dialog);
    for (const char* caption : {kYesButton, CN::kNoButton}) {
        // This compares pointers, not text, which works because the loop takes kYesButton itself.
        const bool yes = caption == kYesButton;
        const WindowHandle button = client_.MakeWindow(CN::kButton, caption, dialog);
        // A space-bar press, down then up, answers; the dialog goes on the client's next turn.
        client_.OnPress(button, Press::Space, [this, dialog, window, yes] {
            // Only the first press on either button counts; another one before the dialog goes is
            // ignored.
            if (!answered_.insert(dialog).second) return;
            client_.Host().After(0, [this, dialog, window, yes] {
                client_.Host().DestroyWindow(dialog);
                const auto compose = composes_.find(window);
                if (compose == composes_.end()) return;
                // Cleared before Send, which may leave the mail open for want of valid recipients;
                // the next close must then ask again.
                compose->second.asking = false;
                if (yes) {
                    Send(window);
                } else {
                    // The entry goes first, so that closing the window does not bring the question
                    // back.
                    composes_.erase(compose);
                    client_.CloseWindow(window);
                }
            });
        });
    }
}

}  // namespace AolAutomation::FakeClient
