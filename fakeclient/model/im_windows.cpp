// The instant-message windows and their conversations, the Send Instant Message window the link opens, its
// send and availability icons, the client's answers, and the IM switches.

#include <algorithm>
#include <cctype>
#include <string_view>

#include "client/client_names.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/im_model.h"

namespace AolAutomation::FakeClient {

namespace CN = ClientNames;

namespace {

constexpr std::string_view kSendIMLink = "aol://9293:";
constexpr const char* kFromCaption = "Instant Message From: ";
constexpr int kIMWindowIcons = 10;
constexpr std::int32_t kSendIcon = 9;
constexpr std::int32_t kAvailabilityIcon = 10;

constexpr std::string_view kSwitchOn = "$IM_ON";
constexpr std::string_view kSwitchOff = "$IM_OFF";
constexpr std::string_view kSwitchFor = ", ";

// Screen names as the client compares them: letter case and spaces do not count.
std::string Plain(std::string_view name) {
    std::string plain;
    for (char c : name) {
        if (c != ' ') plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return plain;
}

bool Among(const std::vector<std::string>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& listed) { return Plain(listed) == Plain(name); });
}

// The conversation as its window shows it: every line ends at a CR.
std::string Shown(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r";
    return text;
}

}  // namespace

WindowHandle IMModel::OpenIM(const std::string& sender, const std::string& captionPrefix) {
    const WindowHandle window = client_.OpenMdiWindow(captionPrefix + kFromCaption + sender);
    Conversation conversation;
    conversation.sender = sender;
    conversation.text = client_.MakeWindow(CN::kRichText, "", window);
    conversation.reply = client_.MakeWindow(CN::kRichText, "", window);
    for (int i = 1; i <= kIMWindowIcons; ++i) {
        const WindowHandle icon = client_.MakeWindow(CN::kIcon, "", window);
        if (i != kSendIcon) continue;
        // The send icon: the reply box's text goes into the conversation as the user's, and the box empties.
        client_.OnClick(icon, [this, window] {
            auto it = conversations_.find(window);
            if (it == conversations_.end()) return;
            const std::string reply = client_.Host().WindowText(it->second.reply);
            if (reply.empty()) return;
            client_.Host().SetWindowText(it->second.reply, "");
            AddLine(window, client_.ScreenName(), reply);
        });
    }
    ForgetOnClose(window);
    conversations_[window] = std::move(conversation);
    return window;
}

void IMModel::ForgetOnClose(WindowHandle window) {
    client_.HandleWindow(window, [this](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message == WM_CLOSE) Forget(w);
        return std::nullopt;
    });
}

void IMModel::Forget(WindowHandle window) {
    // A window that goes takes its state with it: the window system may give its handle to a new one.
    conversations_.erase(window);
    sendWindows_.erase(window);
}

void IMModel::IMArrives(WindowHandle window, const std::string& message) {
    auto it = conversations_.find(window);
    if (it != conversations_.end()) AddLine(window, it->second.sender, message);
}

std::vector<std::string> IMModel::IMConversation(WindowHandle window) {
    auto it = conversations_.find(window);
    return it == conversations_.end() ? std::vector<std::string>() : it->second.lines;
}

void IMModel::AddLine(WindowHandle window, const std::string& speaker, const std::string& message) {
    Conversation& conversation = conversations_[window];
    // The speaker, a colon, a tab, a space and the message, as the client writes each line.
    conversation.lines.push_back(speaker + ":\t " + message);
    client_.Host().SetWindowText(conversation.text, Shown(conversation.lines));
}

bool IMModel::GoTo(const std::string& keyword) {
    if (keyword.rfind(kSendIMLink, 0) != 0) return false;
    if (!reaction_) return true;
    const SendIMReaction reaction = *reaction_;
    const std::string recipient = keyword.substr(kSendIMLink.size());
    client_.Host().After(reaction.delaySeconds,
                         [this, recipient, reaction] { OpenSendIMWindow(recipient, reaction); });
    return true;
}

void IMModel::OpenSendIMWindow(const std::string& recipient, SendIMReaction reaction) {
    const WindowHandle window = client_.OpenMdiWindow(CN::kSendInstantMessage);
    SendWindow controls;
    // The recipient's field comes with the window; the rest follow one by one.
    controls.to = client_.MakeWindow(CN::kAolEdit, recipient, window);
    sendWindows_[window] = controls;
    ForgetOnClose(window);
    client_.Host().After(reaction.stepSeconds,
                         [this, window, reaction] { AddSendIMControl(window, reaction); });
}

void IMModel::AddSendIMControl(WindowHandle window, SendIMReaction reaction) {
    auto it = sendWindows_.find(window);
    if (it == sendWindows_.end()) return;
    SendWindow& controls = it->second;
    if (controls.message == 0) {
        controls.message = client_.MakeWindow(CN::kRichText, "", window);
    } else if (controls.icons < reaction.icons) {
        const WindowHandle icon = client_.MakeWindow(CN::kIcon, "", window);
        const std::int32_t position = ++controls.icons;
        if (position == kSendIcon) client_.OnClick(icon, [this, window] { SendFrom(window); });
        if (position == kAvailabilityIcon) client_.OnClick(icon, [this, window] { AskAvailability(window); });
    }
    if (controls.icons < reaction.icons)
        client_.Host().After(reaction.stepSeconds,
                             [this, window, reaction] { AddSendIMControl(window, reaction); });
}

void IMModel::SendFrom(WindowHandle window) {
    auto it = sendWindows_.find(window);
    if (it == sendWindows_.end()) return;
    const std::string to = client_.Host().WindowText(it->second.to);
    const std::string message = client_.Host().WindowText(it->second.message);
    // The window closes as soon as the message has gone or a switch is set.
    const auto close = [this, window] {
        Forget(window);
        client_.Host().DestroyWindow(window);
    };

    // The switch names: "$IM_ON" or "$IM_OFF", alone or followed by ", " and a member's name.
    IMSwitches& switches = switches_;
    for (const bool on : {true, false}) {
        const std::string_view name = on ? kSwitchOn : kSwitchOff;
        if (to.rfind(name, 0) != 0) continue;
        const std::string_view rest = std::string_view(to).substr(name.size());
        if (rest.empty()) {
            switches.on = on;
            close();
            return;
        }
        if (rest.size() > kSwitchFor.size() && rest.rfind(kSwitchFor, 0) == 0) {
            const std::string member(rest.substr(kSwitchFor.size()));
            std::erase_if(switches.offFor,
                          [&](const std::string& off) { return Plain(off) == Plain(member); });
            if (!on) switches.offFor.push_back(member);
            close();
            return;
        }
    }

    const SendIMReaction& reaction = reaction_ ? *reaction_ : SendIMReaction{};
    std::string refusal;
    if (!Among(reaction.signedOn, to)) {
        refusal = to + " is not currently signed on.";
    } else if (Among(reaction.refusing, to)) {
        refusal = to + " cannot currently receive Instant Messages.";
    } else if (!switches.on) {
        refusal = "Your Instant Messages are turned off.";
    } else if (Among(switches.offFor, to)) {
        refusal = "Your Instant Messages are turned off for " + to + ".";
    }
    if (refusal.empty()) {
        sent_.push_back(SentIM{to, message});
        close();
    } else {
        client_.ShowDialog(refusal, {CN::kOkButton});
    }
}

void IMModel::AskAvailability(WindowHandle window) {
    auto it = sendWindows_.find(window);
    if (it == sendWindows_.end()) return;
    const std::string to = client_.Host().WindowText(it->second.to);
    const SendIMReaction reaction = reaction_ ? *reaction_ : SendIMReaction{};
    std::vector<std::string> texts = reaction.answerFirst;
    if (!Among(reaction.signedOn, to)) {
        texts.push_back(to + " is not currently signed on.");
    } else if (Among(reaction.refusing, to)) {
        texts.push_back(to + " cannot currently receive Instant Messages.");
    } else {
        texts.push_back(to + " is online and able to receive Instant Messages.");
    }
    // Laid out as a message box with an icon: the icon's "Static", the text's "Static", the button. The
    // answer's text is filled in as it comes.
    const WindowHandle dialog = client_.MakeWindow(CN::kDialog, CN::kDialogCaption, 0);
    client_.MakeWindow(CN::kPlainStatic, "", dialog);
    answers_[dialog] = client_.MakeWindow(CN::kPlainStatic, "", dialog);
    client_.EndsDialog(client_.MakeWindow(CN::kButton, CN::kOkButton, dialog), dialog,
                       [this, dialog] { answers_.erase(dialog); });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        client_.Host().After(reaction.answerStepSeconds * static_cast<double>(i + 1),
                             [this, dialog, text = texts[i]] {
                                 auto shown = answers_.find(dialog);
                                 if (shown != answers_.end())
                                     client_.Host().SetWindowText(shown->second, text);
                             });
    }
}

}  // namespace AolAutomation::FakeClient
