// The client double's instant messages: instant-message windows and their conversations, the Send
// Instant Message window the link opens, its send and availability icons, the client's answers, and the
// IM switches.

#include <algorithm>
#include <cctype>
#include <string_view>

#include "client/client_names.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"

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

WindowHandle ClientModel::OpenIM(const std::string& sender, const std::string& captionPrefix) {
    const WindowHandle window = OpenMdiChild(captionPrefix + kFromCaption + sender);
    InstantMessaging::Conversation conversation;
    conversation.sender = sender;
    conversation.text = Make(CN::kRichText, "", window);
    conversation.reply = Make(CN::kRichText, "", window);
    for (int i = 1; i <= kIMWindowIcons; ++i) {
        const WindowHandle icon = Make(CN::kIcon, "", window);
        if (i != kSendIcon) continue;
        // The send icon: the reply box's text goes into the conversation as the user's, and the box empties.
        HandleIcon(icon, [this, window] {
            auto it = im_.conversations.find(window);
            if (it == im_.conversations.end()) return;
            const std::string reply = host_.WindowText(it->second.reply);
            if (reply.empty()) return;
            host_.SetWindowText(it->second.reply, "");
            AddIMLine(window, screenName_, reply);
        });
    }
    Handle(window, [this](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message == WM_CLOSE) ForgetIMWindow(w);
        return std::nullopt;
    });
    im_.conversations[window] = std::move(conversation);
    return window;
}

void ClientModel::ForgetIMWindow(WindowHandle window) {
    // A window that goes takes its state with it: the window system may give its handle to a new one.
    im_.conversations.erase(window);
    im_.sendWindows.erase(window);
}

void ClientModel::IMArrives(WindowHandle window, const std::string& message) {
    auto it = im_.conversations.find(window);
    if (it != im_.conversations.end()) AddIMLine(window, it->second.sender, message);
}

std::vector<std::string> ClientModel::IMConversation(WindowHandle window) {
    auto it = im_.conversations.find(window);
    return it == im_.conversations.end() ? std::vector<std::string>() : it->second.lines;
}

void ClientModel::AddIMLine(WindowHandle window, const std::string& speaker, const std::string& message) {
    InstantMessaging::Conversation& conversation = im_.conversations[window];
    // The speaker, a colon, a tab, a space and the message, as the client writes each line.
    conversation.lines.push_back(speaker + ":\t " + message);
    host_.SetWindowText(conversation.text, Shown(conversation.lines));
}

void ClientModel::HandleIcon(WindowHandle icon, std::function<void()> onClick) {
    // An icon acts on a click: the button down on it, then up.
    Handle(icon, [this, onClick](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message == WM_LBUTTONDOWN) {
            pressed_.insert(w);
            return 0;
        }
        if (m.message == WM_LBUTTONUP) {
            if (pressed_.erase(w) > 0) onClick();
            return 0;
        }
        return std::nullopt;
    });
}

bool ClientModel::GoToIMLink(const std::string& keyword) {
    if (keyword.rfind(kSendIMLink, 0) != 0) return false;
    if (!im_.reaction) return true;
    const SendIMReaction reaction = *im_.reaction;
    const std::string recipient = keyword.substr(kSendIMLink.size());
    host_.After(reaction.delaySeconds,
                [this, recipient, reaction] { OpenSendIMWindow(recipient, reaction); });
    return true;
}

void ClientModel::OpenSendIMWindow(const std::string& recipient, SendIMReaction reaction) {
    const WindowHandle window = OpenMdiChild(CN::kSendInstantMessage);
    InstantMessaging::SendWindow controls;
    // The recipient's field comes with the window; the rest follow one by one.
    controls.to = Make(CN::kAolEdit, recipient, window);
    im_.sendWindows[window] = controls;
    Handle(window, [this](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message == WM_CLOSE) ForgetIMWindow(w);
        return std::nullopt;
    });
    host_.After(reaction.stepSeconds, [this, window, reaction] { AddSendIMControl(window, reaction); });
}

void ClientModel::AddSendIMControl(WindowHandle window, SendIMReaction reaction) {
    auto it = im_.sendWindows.find(window);
    if (it == im_.sendWindows.end()) return;
    InstantMessaging::SendWindow& controls = it->second;
    if (controls.message == 0) {
        controls.message = Make(CN::kRichText, "", window);
    } else if (controls.icons < reaction.icons) {
        const WindowHandle icon = Make(CN::kIcon, "", window);
        const std::int32_t position = ++controls.icons;
        if (position == kSendIcon) HandleIcon(icon, [this, window] { SendFrom(window); });
        if (position == kAvailabilityIcon) HandleIcon(icon, [this, window] { AskAvailability(window); });
    }
    if (controls.icons < reaction.icons)
        host_.After(reaction.stepSeconds, [this, window, reaction] { AddSendIMControl(window, reaction); });
}

void ClientModel::SendFrom(WindowHandle window) {
    auto it = im_.sendWindows.find(window);
    if (it == im_.sendWindows.end()) return;
    const std::string to = host_.WindowText(it->second.to);
    const std::string message = host_.WindowText(it->second.message);
    // The window closes as soon as the message has gone or a switch is set.
    const auto close = [this, window] {
        ForgetIMWindow(window);
        host_.DestroyWindow(window);
    };

    // The switch names: "$IM_ON" or "$IM_OFF", alone or followed by ", " and a member's name.
    IMSwitches& switches = im_.switches;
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

    const SendIMReaction& reaction = im_.reaction ? *im_.reaction : SendIMReaction{};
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
        im_.sent.push_back(SentIM{to, message});
        close();
    } else {
        ShowDialog(refusal, {CN::kOkButton});
    }
}

void ClientModel::AskAvailability(WindowHandle window) {
    auto it = im_.sendWindows.find(window);
    if (it == im_.sendWindows.end()) return;
    const std::string to = host_.WindowText(it->second.to);
    const SendIMReaction reaction = im_.reaction ? *im_.reaction : SendIMReaction{};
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
    const WindowHandle dialog = Make(CN::kDialog, CN::kDialogCaption, 0);
    Make(CN::kPlainStatic, "", dialog);
    im_.answers[dialog] = Make(CN::kPlainStatic, "", dialog);
    EndsDialogOnSpace(Make(CN::kButton, CN::kOkButton, dialog), dialog);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        host_.After(reaction.answerStepSeconds * static_cast<double>(i + 1), [this, dialog, text = texts[i]] {
            auto shown = im_.answers.find(dialog);
            if (shown != im_.answers.end()) host_.SetWindowText(shown->second, text);
        });
    }
}

void ClientModel::EndsDialogOnSpace(WindowHandle button, WindowHandle dialog) {
    // A space-bar press, down then up, ends the dialog; it goes when the client next gets its turn.
    Handle(button, [this, dialog](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if ((m.message != WM_KEYDOWN && m.message != WM_KEYUP) || m.wParam != VK_SPACE) return std::nullopt;
        if (m.message == WM_KEYDOWN) {
            pressed_.insert(w);
        } else if (pressed_.erase(w) > 0 && !dialogsStayOpen_ && endingDialogs_.insert(dialog).second) {
            host_.After(0, [this, dialog] {
                endingDialogs_.erase(dialog);
                im_.answers.erase(dialog);
                host_.DestroyWindow(dialog);
            });
        }
        return 0;
    });
}

}  // namespace AolAutomation::FakeClient
