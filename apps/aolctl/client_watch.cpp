#include "apps/aolctl/client_watch.h"

#include <algorithm>
#include <array>

#include "client/ansi_text.h"
#include "client/client_names.h"
#include "client/utf8_text.h"

namespace AolCtl {

namespace {

using AolAutomation::WindowHandle;
using AolAutomation::WindowSystem;

// The most windows looked at in one place: a client that keeps making windows cannot hold the watch.
constexpr int kMostWindows = 500;

// The client's 8-bit text as the output's UTF-8.
std::string Shown(std::string_view bytes) {
    return AolAutomation::ToUtf8(AolAutomation::FromAnsi(bytes));
}

std::string Quoted(std::string_view bytes) {
    return "\"" + Shown(bytes) + "\"";
}

std::string ClassOf(WindowSystem& windows, WindowHandle window) {
    std::array<char, 257> buffer{};
    const std::int32_t n = windows.GetClassNameA(window, buffer);
    return std::string(buffer.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 256)));
}

std::string CaptionOf(WindowSystem& windows, WindowHandle window) {
    const std::int32_t length = std::clamp<std::int32_t>(windows.GetWindowTextLengthA(window), 0, 4096);
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const std::int32_t n = windows.GetWindowTextA(window, buffer);
    buffer.resize(static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, length)));
    return buffer;
}

std::vector<WindowHandle> ChildrenOf(WindowSystem& windows, WindowHandle parent) {
    std::vector<WindowHandle> children;
    for (WindowHandle child = windows.FindWindowExA(parent, 0, std::nullopt, std::nullopt);
         child != 0 && children.size() < kMostWindows;
         child = windows.FindWindowExA(parent, child, std::nullopt, std::nullopt))
        children.push_back(child);
    return children;
}

}  // namespace

ClientWatch::ClientWatch(WindowSystem& windows, AolAutomation::FakeClient::Scenario& client,
                         SpeakerLookup speakers)
    : windows_(windows), client_(client), speakers_(std::move(speakers)) {
    last_ = TakeLook(nullptr);
}

ClientWatch::Look ClientWatch::TakeLook(std::vector<std::string>* changes) {
    namespace CN = AolAutomation::ClientNames;
    Look look;
    const WindowHandle frame = windows_.FindWindowA(std::string_view(CN::kFrame), std::nullopt);
    std::uint32_t clientProcess = 0;
    if (frame != 0) windows_.GetWindowThreadProcessId(frame, &clientProcess);
    // The keywords first: what a call asks for comes before what the client opens in answer.
    const std::vector<std::string> keywords = client_.KeywordsReceived();
    look.keywords = keywords.size();
    if (changes != nullptr)
        for (std::size_t i = last_.keywords; i < keywords.size(); ++i)
            changes->push_back("keyword " + Quoted(keywords[i]));

    // The client's dialog (the first, as the routines find it), then the MDI area's windows.
    std::vector<WindowHandle> watched;
    const WindowHandle dialog = windows_.FindWindowA(std::string_view(CN::kDialog), std::nullopt);
    std::uint32_t dialogProcess = 0;
    if (dialog != 0) windows_.GetWindowThreadProcessId(dialog, &dialogProcess);
    if (dialog != 0 && frame != 0 && dialogProcess == clientProcess) watched.push_back(dialog);
    const WindowHandle mdi =
        frame == 0 ? 0 : windows_.FindWindowExA(frame, 0, std::string_view(CN::kMdiClient), std::nullopt);
    if (mdi != 0) {
        const std::vector<WindowHandle> children = ChildrenOf(windows_, mdi);
        watched.insert(watched.end(), children.begin(), children.end());
    }

    const auto said = [&](WindowHandle handle, const Window& window, const std::vector<std::string>& lines,
                          std::size_t from) {
        if (changes == nullptr) return;
        const std::vector<std::string> who =
            window.room && speakers_ ? speakers_(handle) : std::vector<std::string>{};
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string speaker = i < who.size() && !who[i].empty() ? Shown(who[i]) + ": " : "";
            changes->push_back((window.room ? "room " : "IM ") + Quoted(window.caption) + ": " + speaker +
                               Shown(lines[i]));
        }
    };
    for (const WindowHandle handle : watched) {
        Window window{ClassOf(windows_, handle), CaptionOf(windows_, handle), 0, false};
        const std::vector<std::string> transcript = client_.Transcript(handle);
        std::vector<std::string> conversation;
        // A window that is no room has no transcript; an instant-message window has a conversation.
        window.room = client_.InputBox(handle) != 0;
        if (!window.room) conversation = client_.IMConversation(handle);
        const std::vector<std::string>& lines = window.room ? transcript : conversation;
        window.lines = lines.size();
        if (!window.room && conversation.empty()) window.mails = client_.MailEntries(handle, 1).size();
        const auto before = last_.windows.find(handle);
        if (before == last_.windows.end()) {
            if (changes != nullptr) changes->push_back("opened " + Quoted(window.caption));
            said(handle, window, lines, 0);
        } else {
            said(handle, window, lines, std::min(before->second.lines, lines.size()));
            if (changes != nullptr && before->second.mails != window.mails)
                changes->push_back("mail list " + Quoted(window.caption) + ": " +
                                   std::to_string(window.mails) +
                                   (window.mails == 1 ? " entry, was " : " entries, was ") +
                                   std::to_string(before->second.mails));
        }
        look.windows.emplace(handle, std::move(window));
    }
    if (changes != nullptr) {
        for (const auto& [handle, window] : last_.windows)
            if (look.windows.count(handle) == 0) changes->push_back("closed " + Quoted(window.caption));
    }

    const std::vector<AolAutomation::FakeClient::SentIM> ims = client_.IMsSent();
    const std::vector<AolAutomation::FakeClient::SentMail> mails = client_.MailsSent();
    look.ims = ims.size();
    look.mails = mails.size();
    look.commands = client_.CommandsRunCount();
    std::vector<std::uint32_t> commands;
    // The client keeps only its latest commands: the count tells how many of them are new. A client in
    // another process may run one between the two reads, so they are taken again until the count holds.
    for (int tries = 0; changes != nullptr && look.commands != last_.commands && tries < 4; ++tries) {
        commands = client_.CommandsRun();
        const std::uint32_t after = client_.CommandsRunCount();
        if (after == look.commands) break;
        look.commands = after;
    }
    if (changes != nullptr) {
        const std::size_t fresh = std::min<std::size_t>(
            static_cast<std::uint32_t>(look.commands - last_.commands), commands.size());
        for (std::size_t i = commands.size() - fresh; i < commands.size(); ++i)
            changes->push_back("command " + std::to_string(commands[i]));
        for (std::size_t i = last_.ims; i < ims.size(); ++i)
            changes->push_back("IM sent to " + Quoted(ims[i].to) + ": " + Shown(ims[i].message));
        for (std::size_t i = last_.mails; i < mails.size(); ++i)
            changes->push_back("mail sent to " + Quoted(mails[i].to) + ", subject " +
                               Quoted(mails[i].subject) + ": " + Shown(mails[i].body));
    }
    return look;
}

std::vector<std::string> ClientWatch::Changes() {
    std::vector<std::string> changes;
    last_ = TakeLook(&changes);
    return changes;
}

}  // namespace AolCtl
