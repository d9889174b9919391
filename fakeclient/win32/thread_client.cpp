/*
 * Keeps a ClientSide on a thread of its own and carries each call over to it. The constructor
 * returns once that thread has published its client and control window; from then on each
 * operation goes through Run to the control window and comes back with its result. The destructor
 * first frees whatever may be holding the thread, then stops its loop and joins it.
 */
#include "platform/win32/windows_sdk.h"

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
    // The wait takes place inside the menu's own loop, so later keys stay queued behind this one.
    if (code == MSGF_MENU && t_menuKeys != nullptr && message != nullptr &&
        (message->message == WM_KEYDOWN || message->message == WM_KEYUP)) {
        ::WaitForSingleObject(t_menuKeys, kLongestMenuKeyHoldMilliseconds);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

// The event starts out signalled, so menu keys pass freely until HoldMenuKeys.
ThreadClient::ThreadClient(ReactionGate* gate) : menuKeys_(::CreateEventA(nullptr, TRUE, TRUE, nullptr)) {
    std::promise<void> up;
    std::future<void> ready = up.get_future();
    thread_ = std::thread([this, &up, gate] {
        // Set on the new thread because the variable is thread-local and a hook procedure gets no
        // context argument.
        t_menuKeys = menuKeys_.get();
        HHOOK filter = ::SetWindowsHookExA(WH_MSGFILTER, MenuMessageFilter, nullptr, ::GetCurrentThreadId());
        ClientSide side;
        side.Host().SetReactionGate(gate);
        ControlWindow control;
        side_ = &side;
        control_ = control.Handle();
        // Both members are written before this, so the constructing thread can read them after its
        // wait without a lock.
        up.set_value();
        side.Host().RunMessageLoop();
        if (filter != nullptr) ::UnhookWindowsHookEx(filter);
        // The windows go with the thread that made them.
    });
    ready.wait();
}

ThreadClient::~ThreadClient() {
    // Both releases come before the stop: a thread still waiting on either could not take it, and
    // the join would wait too.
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

void ThreadClient::Settle() {
    SettleClient(control_);
}

WindowHandle ThreadClient::OpenStallingWindow() {
    return OnClient([&](ClientSide& side) { return side.OpenStallingWindow(release_.Next()); });
}

#define AOL_THREAD_CLIENT_CALL(Result, Name, Parameters, Arguments) \
    Result ThreadClient::Name Parameters {                          \
        return OnClient([&](ClientSide& side) -> Result {           \
            Scenario& model = side.Model();                         \
            return model.Name Arguments;                            \
        });                                                         \
    }
AOL_SCENARIO_OPERATIONS(AOL_THREAD_CLIENT_CALL)
#undef AOL_THREAD_CLIENT_CALL

}  // namespace AolAutomation::FakeClient
