/*
 * Controls the client's thread through messages to a hidden window. ControlWindow runs functions,
 * records settle marks, stops the message loop and passes requests to its handler; ReplyWindow
 * keeps the latest answer. A request travels as WM_COPYDATA to the control window, and the
 * handler's reply goes back as another WM_COPYDATA to the requester's window before the first send
 * returns. So once SendRequest returns true for a ReplyWindow, the reply can be picked up with
 * Take. The thread that owns a window has to let sent messages in, or the senders wait until their
 * limit.
 */
#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/control_channel.h"

#include <atomic>
#include <exception>

#include "platform/win32/native_handle.h"

namespace AolAutomation::FakeClient {

using Win32::FromNative;
using Win32::ToNative;

namespace {

constexpr UINT kRun = WM_APP + 0x100;           // sent; lParam: the std::function<void()> to run
constexpr UINT kSettleMark = WM_APP + 0x101;    // posted; wParam: the mark's number
constexpr UINT kSettledQuery = WM_APP + 0x102;  // sent; answers the last mark's number handled
constexpr UINT kStop = WM_APP + 0x103;          // posted

constexpr const char* kControlClass = "AolFakeClientControl";
constexpr const char* kReplyClass = "AolFakeClientReply";

template <typename Impl>
Impl* ImplOf(HWND window, UINT message, LPARAM lParam) {
    // WM_NCCREATE brings the pointer given to CreateWindowExA; it is stored then, so later
    // messages find it. A message that comes earlier gets null, and callers must allow for that.
    if (message == WM_NCCREATE) {
        auto* impl = static_cast<Impl*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl));
        return impl;
    }
    return reinterpret_cast<Impl*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

void Register(const char* name, WNDPROC proc) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = name;
    ::RegisterClassA(&wc);  // once per process; later registrations fail and change nothing
}

HWND MakeHidden(const char* className, WNDPROC proc, void* impl) {
    Register(className, proc);
    return ::CreateWindowExA(0, className, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             ::GetModuleHandleA(nullptr), impl);
}

std::string PayloadOf(LPARAM lParam) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (data == nullptr || data->lpData == nullptr) return {};
    // Copied because the block is valid only while the message is handled; the length comes from
    // cbData, so zero bytes inside the payload are kept.
    return std::string(static_cast<const char*>(data->lpData), data->cbData);
}

bool SendCopyData(HWND to, HWND from, std::uint32_t command, const std::string& payload,
                  std::uint32_t limitMilliseconds) {
    COPYDATASTRUCT data{};
    data.dwData = command;
    data.cbData = static_cast<DWORD>(payload.size());
    data.lpData = const_cast<char*>(payload.data());
    DWORD_PTR answer = 0;
    // SMTO_NORMAL lets this thread take sent messages while it waits. The requester needs that,
    // since the reply is sent to its window while its own request is still pending. True needs
    // both delivery and a nonzero answer from the receiver.
    return ::SendMessageTimeoutA(to, WM_COPYDATA, reinterpret_cast<WPARAM>(from),
                                 reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, limitMilliseconds,
                                 &answer) != 0 &&
           answer != 0;
}

}  // namespace

struct ControlWindow::Impl {
    RequestHandler onRequest;
    HWND window = nullptr;
    std::uint32_t lastMark = 0;

    LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam);
};

namespace {

LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto* impl = ImplOf<ControlWindow::Impl>(window, message, lParam)) {
        if (message != WM_NCCREATE && message != WM_NCDESTROY)
            return impl->Procedure(message, wParam, lParam);
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

LRESULT ControlWindow::Impl::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kRun:
            (*reinterpret_cast<const std::function<void()>*>(lParam))();
            return 1;
        case kSettleMark:
            lastMark = static_cast<std::uint32_t>(wParam);
            return 0;
        case kSettledQuery:
            return static_cast<LRESULT>(lastMark);
        case kStop:
            ::PostQuitMessage(0);
            return 0;
        case WM_COPYDATA: {
            if (!onRequest) return 0;
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            const auto command = static_cast<std::uint32_t>(data->dwData);
            const std::optional<std::string> reply = onRequest(command, PayloadOf(lParam));
            if (!reply) return 0;
            // wParam names the requester's window. The request is answered 1 only if the reply was
            // taken, so true from SendRequest also covers the reply.
            return SendCopyData(reinterpret_cast<HWND>(wParam), window, command, *reply, 30000) ? 1 : 0;
        }
        default:
            return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

ControlWindow::ControlWindow(RequestHandler onRequest) : impl_(std::make_unique<Impl>()) {
    impl_->onRequest = std::move(onRequest);
    impl_->window = MakeHidden(kControlClass, ControlProc, impl_.get());
}

ControlWindow::~ControlWindow() {
    // Destroyed while impl_ still exists, as the procedure reads it during destruction.
    // DestroyWindow works only on the thread that made the window.
    if (impl_->window != nullptr) ::DestroyWindow(impl_->window);
}

WindowHandle ControlWindow::Handle() const {
    return FromNative(impl_->window);
}

struct ReplyWindow::Impl {
    HWND window = nullptr;
    std::optional<Reply> last;
};

namespace {

LRESULT CALLBACK ReplyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* impl = ImplOf<ReplyWindow::Impl>(window, message, lParam);
    if (impl != nullptr && message == WM_COPYDATA) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        impl->last = Reply{static_cast<std::uint32_t>(data->dwData),
                           FromNative(reinterpret_cast<HWND>(wParam)), PayloadOf(lParam)};
        return 1;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

ReplyWindow::ReplyWindow() : impl_(std::make_unique<Impl>()) {
    impl_->window = MakeHidden(kReplyClass, ReplyProc, impl_.get());
}

ReplyWindow::~ReplyWindow() {
    if (impl_->window != nullptr) ::DestroyWindow(impl_->window);
}

WindowHandle ReplyWindow::Handle() const {
    return FromNative(impl_->window);
}

std::optional<Reply> ReplyWindow::Take() {
    std::optional<Reply> reply = std::move(impl_->last);
    // A moved-from optional still holds a value, so without the reset the next Take would return
    // an emptied reply.
    impl_->last.reset();
    return reply;
}

// SendMessageA returns only after the function has run, so the locals may be passed by address;
// the pointer has meaning only within this process. An exception must not cross the window
// procedure, so it is caught on the client's thread and thrown again on the caller's.
void RunOnClientThread(WindowHandle control, const std::function<void()>& f) {
    std::exception_ptr failure;
    const std::function<void()> run = [&] {
        try {
            f();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    ::SendMessageA(ToNative<HWND>(control), kRun, 0, reinterpret_cast<LPARAM>(&run));
    if (failure) std::rethrow_exception(failure);
}

bool SettleClient(WindowHandle control, std::uint32_t limitMilliseconds) {
    // Posted messages of one thread are handled in the order they were posted: once the mark posted now has
    // been handled, so has everything posted before it.
    static std::atomic<std::uint32_t> marks{0};
    const std::uint32_t mark = ++marks;
    const HWND window = ToNative<HWND>(control);
    if (!::PostMessageA(window, kSettleMark, mark, 0)) return false;
    const ULONGLONG deadline = ::GetTickCount64() + limitMilliseconds;
    // Sent messages are handled ahead of posted ones, so the query can be answered before the mark
    // is reached; hence the loop. The test is >= because a later call may have raised the number:
    // waiting for 4 also ends when 5 is seen.
    while (true) {
        DWORD_PTR seen = 0;
        if (::SendMessageTimeoutA(window, kSettledQuery, 0, 0, SMTO_NORMAL, limitMilliseconds, &seen) != 0 &&
            static_cast<std::uint32_t>(seen) >= mark) {
            return true;
        }
        if (::GetTickCount64() >= deadline) return false;
        ::Sleep(1);
    }
}

// Being posted, the stop is handled after what was posted before it, and this returns without
// waiting for the client to end.
void StopClient(WindowHandle control) {
    ::PostMessageA(ToNative<HWND>(control), kStop, 0, 0);
}

bool SendRequest(WindowHandle control, WindowHandle replyTo, std::uint32_t command,
                 const std::string& payload, std::uint32_t limitMilliseconds) {
    return SendCopyData(ToNative<HWND>(control), ToNative<HWND>(replyTo), command, payload,
                        limitMilliseconds);
}

bool SendReply(WindowHandle replyTo, WindowHandle from, std::uint32_t command, const std::string& payload,
               std::uint32_t limitMilliseconds) {
    return SendCopyData(ToNative<HWND>(replyTo), ToNative<HWND>(from), command, payload, limitMilliseconds);
}

}  // namespace AolAutomation::FakeClient
