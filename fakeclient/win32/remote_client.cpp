#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "fakeclient/win32/remote_client.h"

#include "fakeclient/win32/control_channel.h"
#include "fakeclient/win32/kernel_object.h"
#include "fakeclient/win32/stall_release.h"
#include "fakeclient/win32/wire.h"

namespace AolAutomation::FakeClient {

namespace {

using Wire::Command;

constexpr DWORD kStartLimitMilliseconds = 30000;
constexpr DWORD kRequestLimitMilliseconds = 60000;
constexpr DWORD kEndLimitMilliseconds = 10000;

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path, n);
    return full.substr(0, full.find_last_of("\\/") + 1);
}

}  // namespace

struct RemoteClient::Impl {
    ReplyWindow replies;
    StallRelease release;
    PROCESS_INFORMATION process{};
    // The two handles CreateProcessA gave, closed when the client is done with.
    UniqueKernelObject processOwner;
    UniqueKernelObject threadOwner;
    WindowHandle control = 0;
    std::string error;

    void Start();
    // The reply's bytes; empty (and the error noted) when the client did not answer.
    std::string Call(Command command, const std::string& payload);
    std::uint32_t CallForNumber(Command command, const std::string& payload) {
        return Wire::Reader(Call(command, payload)).Number();
    }
};

void RemoteClient::Impl::Start() {
    std::string command = "\"" + ProgramFolder() + "fakeclient.exe\" ";
    command += std::to_string(replies.Handle());
    command += " ";
    command += std::to_string(::GetCurrentProcessId());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        error = "could not start fakeclient.exe (error " + std::to_string(::GetLastError()) + ")";
        return;
    }
    processOwner.reset(process.hProcess);
    threadOwner.reset(process.hThread);
    // fakeclient.exe tells it is up by a notice to the reply window; this thread takes it while it waits.
    const ULONGLONG deadline = ::GetTickCount64() + kStartLimitMilliseconds;
    while (control == 0) {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
        if (auto reply = replies.Take();
            reply && reply->command == static_cast<std::uint32_t>(Command::Ready)) {
            control = reply->from;
            break;
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) {
            error = "fakeclient.exe was not up in time";
            return;
        }
        const DWORD woke = ::MsgWaitForMultipleObjects(1, &process.hProcess, FALSE,
                                                       static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) {
            error = "fakeclient.exe ended before it was up";
            return;
        }
    }
}

std::string RemoteClient::Impl::Call(Command command, const std::string& payload) {
    if (control == 0) return {};
    replies.Take();
    if (!SendRequest(control, replies.Handle(), static_cast<std::uint32_t>(command), payload,
                     kRequestLimitMilliseconds)) {
        error =
            "fakeclient.exe did not answer request " + std::to_string(static_cast<std::uint32_t>(command));
        return {};
    }
    std::optional<Reply> reply = replies.Take();
    if (!reply || reply->command != static_cast<std::uint32_t>(command)) {
        error = "fakeclient.exe's reply to request " + std::to_string(static_cast<std::uint32_t>(command)) +
                " did not come";
        return {};
    }
    return std::move(reply->payload);
}

RemoteClient::RemoteClient() : impl_(std::make_unique<Impl>()) {
    impl_->Start();
}

RemoteClient::~RemoteClient() {
    Impl& remote = *impl_;
    remote.release.Release();
    if (remote.process.hProcess == nullptr) return;
    if (remote.control != 0) StopClient(remote.control);
    if (::WaitForSingleObject(remote.process.hProcess, remote.control != 0 ? kEndLimitMilliseconds : 0) !=
        WAIT_OBJECT_0) {
        ::TerminateProcess(remote.process.hProcess, 9);
        ::WaitForSingleObject(remote.process.hProcess, kEndLimitMilliseconds);
    }
}

const std::string& RemoteClient::Error() const {
    return impl_->error;
}

std::uint32_t RemoteClient::ProcessId() const {
    return impl_->process.dwProcessId;
}

WindowHandle RemoteClient::OpenRoom(const std::string& name, const std::vector<Member>& members) {
    return impl_->CallForNumber(Command::OpenRoom, Wire::Writer().Text(name).Members(members).Done());
}

WindowHandle RemoteClient::OpenChild(const std::string& caption,
                                     const std::vector<std::string>& childClasses) {
    return impl_->CallForNumber(Command::OpenChild, Wire::Writer().Text(caption).Texts(childClasses).Done());
}

WindowHandle RemoteClient::ShowWelcome(const std::string& screenName) {
    return impl_->CallForNumber(Command::ShowWelcome, Wire::Writer().Text(screenName).Done());
}

void RemoteClient::CloseWindow(WindowHandle window) {
    impl_->Call(Command::CloseWindow, Wire::Writer().Number(window).Done());
}

WindowHandle RemoteClient::ShowDialog(const std::string& text, const std::vector<std::string>& buttons) {
    return impl_->CallForNumber(Command::ShowDialog, Wire::Writer().Text(text).Texts(buttons).Done());
}

void RemoteClient::SetRoomLinkReaction(const RoomLinkReaction& reaction) {
    impl_->Call(Command::SetRoomLinkReaction, Wire::Writer().RoomLink(reaction).Done());
}

std::vector<std::string> RemoteClient::Transcript(WindowHandle room) {
    return Wire::Reader(impl_->Call(Command::Transcript, Wire::Writer().Number(room).Done())).Texts();
}

std::vector<Received> RemoteClient::MessagesReceived(WindowHandle window) {
    return Wire::Reader(impl_->Call(Command::MessagesReceived, Wire::Writer().Number(window).Done()))
        .Messages();
}

std::vector<std::string> RemoteClient::KeywordsReceived() {
    return Wire::Reader(impl_->Call(Command::KeywordsReceived, {})).Texts();
}

WindowHandle RemoteClient::Frame() {
    return impl_->CallForNumber(Command::Frame, {});
}

WindowHandle RemoteClient::InputBox(WindowHandle room) {
    return impl_->CallForNumber(Command::InputBox, Wire::Writer().Number(room).Done());
}

WindowHandle RemoteClient::KeywordBox() {
    return impl_->CallForNumber(Command::KeywordBox, {});
}

void RemoteClient::SetMenuBar(const std::vector<MenuItem>& bar) {
    impl_->Call(Command::SetMenuBar, Wire::Writer().Menu(bar).Done());
}

std::vector<std::uint32_t> RemoteClient::CommandsRun() {
    return Wire::Reader(impl_->Call(Command::CommandsRun, {})).Numbers();
}

void RemoteClient::SetProfile(const std::string& screenName, const ProfileReaction& reaction) {
    impl_->Call(Command::SetProfile, Wire::Writer().Text(screenName).Profile(reaction).Done());
}

void RemoteClient::SetParentalControlsReaction(const ParentalControlsReaction& reaction) {
    impl_->Call(Command::SetParentalControlsReaction, Wire::Writer().ParentalControls(reaction).Done());
}

void RemoteClient::SetPreferencesReaction(const PreferencesReaction& reaction) {
    impl_->Call(Command::SetPreferencesReaction, Wire::Writer().Preferences(reaction).Done());
}

std::vector<std::vector<bool>> RemoteClient::MailPreferencesApplied() {
    return Wire::Reader(impl_->Call(Command::MailPreferencesApplied, {})).FlagLists();
}

void RemoteClient::Settle() {
    if (impl_->control != 0 && !SettleClient(impl_->control)) impl_->error = "fakeclient.exe did not settle";
}

std::uint32_t RemoteClient::PlantMemory(const std::vector<std::uint8_t>& bytes) {
    return impl_->CallForNumber(Command::PlantMemory, Wire::Writer().Bytes(bytes).Done());
}

WindowHandle RemoteClient::OpenStallingWindow() {
    return impl_->CallForNumber(Command::OpenStallingWindow,
                                Wire::Writer().Text(impl_->release.Next()).Done());
}

void RemoteClient::ReleaseStalls() {
    impl_->release.Release();
}

WindowHandle RemoteClient::OpenIM(const std::string& sender, const std::string& captionPrefix) {
    return impl_->CallForNumber(Command::OpenIM, Wire::Writer().Text(sender).Text(captionPrefix).Done());
}

void RemoteClient::IMArrives(WindowHandle window, const std::string& message) {
    impl_->Call(Command::IMArrives, Wire::Writer().Number(window).Text(message).Done());
}

std::vector<std::string> RemoteClient::IMConversation(WindowHandle window) {
    return Wire::Reader(impl_->Call(Command::IMConversation, Wire::Writer().Number(window).Done())).Texts();
}

void RemoteClient::SetSendIMReaction(const SendIMReaction& reaction) {
    impl_->Call(Command::SetSendIMReaction, Wire::Writer().SendIM(reaction).Done());
}

std::vector<SentIM> RemoteClient::IMsSent() {
    return Wire::Reader(impl_->Call(Command::IMsSent, {})).Sent();
}

IMSwitches RemoteClient::IMSwitchState() {
    return Wire::Reader(impl_->Call(Command::IMSwitchState, {})).Switches();
}

// Mail.

WindowHandle RemoteClient::OpenMailbox(const std::vector<std::vector<std::string>>& pages) {
    return impl_->CallForNumber(Command::OpenMailbox, Wire::Writer().Pages(pages).Done());
}

WindowHandle RemoteClient::OpenIncomingMailWindow(const std::vector<std::string>& entries) {
    return impl_->CallForNumber(Command::OpenIncomingMailWindow, Wire::Writer().Texts(entries).Done());
}

std::vector<std::string> RemoteClient::MailEntries(WindowHandle window, std::int32_t page) {
    const std::string request = Wire::Writer().Number(window).Number(static_cast<std::uint32_t>(page)).Done();
    return Wire::Reader(impl_->Call(Command::MailEntries, request)).Texts();
}

void RemoteClient::SetMailRemoveRefused(bool refused) {
    impl_->Call(Command::SetMailRemoveRefused, Wire::Writer().Number(refused ? 1 : 0).Done());
}

void RemoteClient::SetKnownScreenNames(const std::vector<std::string>& names) {
    impl_->Call(Command::SetKnownScreenNames, Wire::Writer().Texts(names).Done());
}

std::vector<SentMail> RemoteClient::MailsSent() {
    return Wire::Reader(impl_->Call(Command::MailsSent, {})).Mails();
}

}  // namespace AolAutomation::FakeClient
