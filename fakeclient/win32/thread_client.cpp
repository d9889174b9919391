#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#undef CreateWindow
#undef SetWindowText

#include "fakeclient/win32/thread_client.h"

#include <future>

#include "fakeclient/win32/control_channel.h"

namespace AolAutomation::FakeClient {

namespace {

constexpr DWORD kLongestMenuKeyHoldMilliseconds = 30000;

// The client thread's menu keys' release.
thread_local HANDLE t_menuKeys = nullptr;

// Sees each message a popup menu's own loop is about to act on.
LRESULT CALLBACK MenuMessageFilter(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_MENU && t_menuKeys != nullptr && message != nullptr &&
        (message->message == WM_KEYDOWN || message->message == WM_KEYUP)) {
        ::WaitForSingleObject(t_menuKeys, kLongestMenuKeyHoldMilliseconds);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

ThreadClient::ThreadClient(ReactionGate* gate) : menuKeys_(::CreateEventA(nullptr, TRUE, TRUE, nullptr)) {
    std::promise<void> up;
    std::future<void> ready = up.get_future();
    thread_ = std::thread([this, &up, gate] {
        t_menuKeys = menuKeys_.get();
        HHOOK filter = ::SetWindowsHookExA(WH_MSGFILTER, MenuMessageFilter, nullptr, ::GetCurrentThreadId());
        ClientSide side;
        side.Host().SetReactionGate(gate);
        ControlWindow control;
        side_ = &side;
        control_ = control.Handle();
        up.set_value();
        side.Host().RunMessageLoop();
        if (filter != nullptr) ::UnhookWindowsHookEx(filter);
        // The windows go with the thread that made them.
    });
    ready.wait();
}

ThreadClient::~ThreadClient() {
    release_.Release();
    ReleaseMenuKeys();
    StopClient(control_);
    thread_.join();
}

void ThreadClient::HoldMenuKeys() {
    ::ResetEvent(menuKeys_.get());
}

void ThreadClient::ReleaseMenuKeys() {
    ::SetEvent(menuKeys_.get());
}

void ThreadClient::Run(const std::function<void(ClientSide&)>& f) {
    RunOnClientThread(control_, [&] { f(*side_); });
}

WindowHandle ThreadClient::OpenRoom(const std::string& name, const std::vector<Member>& members) {
    return OnClient([&](ClientSide& side) { return side.Model().OpenRoom(name, members); });
}

WindowHandle ThreadClient::OpenChild(const std::string& caption,
                                     const std::vector<std::string>& childClasses) {
    return OnClient([&](ClientSide& side) { return side.Model().OpenChild(caption, childClasses); });
}

WindowHandle ThreadClient::ShowWelcome(const std::string& screenName) {
    return OnClient([&](ClientSide& side) { return side.Model().ShowWelcome(screenName); });
}

void ThreadClient::CloseWindow(WindowHandle window) {
    Run([&](ClientSide& side) { side.Model().CloseWindow(window); });
}

WindowHandle ThreadClient::ShowDialog(const std::string& text, const std::vector<std::string>& buttons) {
    return OnClient([&](ClientSide& side) { return side.Model().ShowDialog(text, buttons); });
}

void ThreadClient::SetRoomLinkReaction(const RoomLinkReaction& reaction) {
    Run([&](ClientSide& side) { side.Model().SetRoomLinkReaction(reaction); });
}

std::vector<std::string> ThreadClient::Transcript(WindowHandle room) {
    return OnClient([&](ClientSide& side) { return side.Model().Transcript(room); });
}

std::vector<Received> ThreadClient::MessagesReceived(WindowHandle window) {
    return OnClient([&](ClientSide& side) { return side.Model().MessagesReceived(window); });
}

std::vector<std::string> ThreadClient::KeywordsReceived() {
    return OnClient([&](ClientSide& side) { return side.Model().KeywordsReceived(); });
}

WindowHandle ThreadClient::Frame() {
    return OnClient([&](ClientSide& side) { return side.Model().Frame(); });
}

WindowHandle ThreadClient::InputBox(WindowHandle room) {
    return OnClient([&](ClientSide& side) { return side.Model().InputBox(room); });
}

WindowHandle ThreadClient::KeywordBox() {
    return OnClient([&](ClientSide& side) { return side.Model().KeywordBox(); });
}

void ThreadClient::SetMenuBar(const std::vector<MenuItem>& bar) {
    Run([&](ClientSide& side) { side.Model().SetMenuBar(bar); });
}

std::vector<std::uint32_t> ThreadClient::CommandsRun() {
    return OnClient([&](ClientSide& side) { return side.Model().CommandsRun(); });
}

void ThreadClient::SetProfile(const std::string& screenName, const ProfileReaction& reaction) {
    Run([&](ClientSide& side) { side.Model().SetProfile(screenName, reaction); });
}

void ThreadClient::SetParentalControlsReaction(const ParentalControlsReaction& reaction) {
    Run([&](ClientSide& side) { side.Model().SetParentalControlsReaction(reaction); });
}

void ThreadClient::SetPreferencesReaction(const PreferencesReaction& reaction) {
    Run([&](ClientSide& side) { side.Model().SetPreferencesReaction(reaction); });
}

std::vector<std::vector<bool>> ThreadClient::MailPreferencesApplied() {
    return OnClient([&](ClientSide& side) { return side.Model().MailPreferencesApplied(); });
}

void ThreadClient::Settle() {
    SettleClient(control_);
}

std::uint32_t ThreadClient::PlantMemory(const std::vector<std::uint8_t>& bytes) {
    return OnClient([&](ClientSide& side) { return side.PlantMemory(bytes); });
}

WindowHandle ThreadClient::OpenStallingWindow() {
    return OnClient([&](ClientSide& side) { return side.OpenStallingWindow(release_.Next()); });
}

WindowHandle ThreadClient::OpenIM(const std::string& sender, const std::string& captionPrefix) {
    return OnClient([&](ClientSide& side) { return side.Model().OpenIM(sender, captionPrefix); });
}

void ThreadClient::IMArrives(WindowHandle window, const std::string& message) {
    Run([&](ClientSide& side) { side.Model().IMArrives(window, message); });
}

std::vector<std::string> ThreadClient::IMConversation(WindowHandle window) {
    return OnClient([&](ClientSide& side) { return side.Model().IMConversation(window); });
}

void ThreadClient::SetSendIMReaction(const SendIMReaction& reaction) {
    Run([&](ClientSide& side) { side.Model().SetSendIMReaction(reaction); });
}

std::vector<SentIM> ThreadClient::IMsSent() {
    return OnClient([&](ClientSide& side) { return side.Model().IMsSent(); });
}

IMSwitches ThreadClient::IMSwitchState() {
    return OnClient([&](ClientSide& side) { return side.Model().IMSwitchState(); });
}

// Mail.

WindowHandle ThreadClient::OpenMailbox(const std::vector<std::vector<std::string>>& pages) {
    return OnClient([&](ClientSide& side) { return side.Model().OpenMailbox(pages); });
}

WindowHandle ThreadClient::OpenIncomingMailWindow(const std::vector<std::string>& entries) {
    return OnClient([&](ClientSide& side) { return side.Model().OpenIncomingMailWindow(entries); });
}

std::vector<std::string> ThreadClient::MailEntries(WindowHandle window, std::int32_t page) {
    return OnClient([&](ClientSide& side) { return side.Model().MailEntries(window, page); });
}

void ThreadClient::SetMailRemoveRefused(bool refused) {
    Run([&](ClientSide& side) { side.Model().SetMailRemoveRefused(refused); });
}

void ThreadClient::SetKnownScreenNames(const std::vector<std::string>& names) {
    Run([&](ClientSide& side) { side.Model().SetKnownScreenNames(names); });
}

std::vector<SentMail> ThreadClient::MailsSent() {
    return OnClient([&](ClientSide& side) { return side.Model().MailsSent(); });
}

}  // namespace AolAutomation::FakeClient
