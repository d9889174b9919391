/*
 * Hosts the simulated client's model on real windows. Each window it makes runs through one
 * procedure, which offers messages from the driving program to the model's handler and passes the
 * others, or those the handler declines, to the window's default behaviour. Two counters and a
 * note of the message being dispatched tell the driver's messages from those the window system or
 * the host causes. Delayed reactions run from WM_TIMER on a hidden window, so they too need the
 * message loop. The procedures find the host through a thread-local pointer, so a host belongs to
 * the thread that made it.
 */
#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/win32_client_host.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

#include "fakeclient/win32/message_routing.h"
#include "platform/win32/native_handle.h"

namespace AolAutomation::FakeClient {

using Win32::FromNative;
using Win32::ToNative;

namespace {

// What a window falls back to when the model leaves a message to it.
enum class Kind {
    Own,        // a class of this program: DefWindowProc
    Frame,      // a top-level class of this program: DefFrameProc, with its MDI client once it has one
    MdiChild,   // a child of the MDI client: DefMDIChildProc
    Subclassed  // a real window-system control (the MDI client among them): its own procedure
};

// What the host knows of one window. `original` is set for subclassed controls only. `mdiClient`
// has two uses: in a frame's entry it is the MDI client inside it, in the MDI client's own entry
// it is that window itself.
struct Entry {
    Kind kind = Kind::Own;
    MessageHandler handler;
    WNDPROC original = nullptr;
    HWND mdiClient = nullptr;
};

constexpr const char* kTimerClass = "AolFakeClientTimers";
constexpr UINT kFirstMdiChildId = 0xFF00;

// Window class names ignore case. The casts matter because std::tolower is undefined for negative
// values, which a plain char above 0x7F may have.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A class the window system itself provides ("Edit", "Button", "MDIClient", "#32770", ...).
bool IsSystemClass(const std::string& name) {
    WNDCLASSA info{};
    return ::GetClassInfoA(nullptr, name.c_str(), &info) != FALSE;
}

HINSTANCE Instance() {
    return ::GetModuleHandleA(nullptr);
}

LRESULT CALLBACK ClientWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void RegisterOwnClass(const std::string& name, WNDPROC proc) {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = Instance();
    wc.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name.c_str();
    // Registered once per process; a later registration of the same name fails and changes nothing.
    ::RegisterClassA(&wc);
}

}  // namespace

// The host's state, reached by the window procedures through t_host. An entry in `windows` lasts
// from a window's first message, or its subclassing, to its WM_NCDESTROY.
struct Win32ClientHost::Impl {
    std::map<HWND, Entry> windows;
    std::vector<HWND> topLevel;
    // The kind of the window being made: its first messages come before CreateWindowEx returns it.
    std::optional<Kind> making;
    // Procedures of the client's windows running on this thread; a message that arrives inside one is the
    // window system's (or a control's) own doing, not the driving program's.
    int depth = 0;
    // The host itself at work on its windows (reading or setting text, making, placing).
    int working = 0;
    // The posted message the loop is dispatching, until a procedure takes it.
    struct {
        HWND window = nullptr;
        UINT message = 0;
        bool pending = false;
    } dispatching;
    HWND timerWindow = nullptr;
    UINT_PTR nextTimer = 1;
    std::map<UINT_PTR, std::function<void()>> timers;
    ReactionGate* gate = nullptr;
    std::vector<void*> memory;

    Impl();
    ~Impl();
    LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Fallback(Kind kind, WNDPROC original, HWND mdiClient, HWND window, UINT message, WPARAM wParam,
                     LPARAM lParam);
    bool TakePosted(HWND window, UINT message);
    void Subclass(HWND window, Kind kind);
    void RunTimer(UINT_PTR id);
};

namespace {

// A window procedure gets no pointer to its host, so it looks here; there can be one host at a
// time on a thread.
thread_local Win32ClientHost::Impl* t_host = nullptr;

// Marks a stretch of the host's own work. It counts rather than sets a flag, so nested calls keep
// the mark until the outermost one ends.
struct Working {
    explicit Working(Win32ClientHost::Impl& host) : host_(host) { ++host_.working; }
    ~Working() { --host_.working; }
    Win32ClientHost::Impl& host_;
};

LRESULT CALLBACK ClientWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // No host on this thread, as before one is made or after it has gone: the window gets default
    // handling.
    if (t_host == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
    return t_host->Procedure(window, message, wParam, lParam);
}

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && t_host != nullptr) {
        t_host->RunTimer(static_cast<UINT_PTR>(wParam));
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

Win32ClientHost::Impl::Impl() {
    t_host = this;
    RegisterOwnClass(kTimerClass, TimerWindowProc);
    // A message-only window: it is never shown and exists to receive WM_TIMER.
    timerWindow =
        ::CreateWindowExA(0, kTimerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Instance(), nullptr);
}

Win32ClientHost::Impl::~Impl() {
    // Raised for the rest of the destructor, so the messages that destruction causes are not
    // offered to the handlers. t_host is cleared last because the dying windows still need their
    // entries, the subclassed ones for their original procedure.
    ++working;
    for (HWND window : topLevel) {
        // A frame may already have been closed; its handle stays in the list. Destroying a frame
        // takes its children with it.
        if (::IsWindow(window)) ::DestroyWindow(window);
    }
    for (const auto& [id, reaction] : timers)
        ::KillTimer(timerWindow, id);
    if (timerWindow != nullptr) ::DestroyWindow(timerWindow);
    for (void* block : memory)
        ::HeapFree(::GetProcessHeap(), 0, block);
    t_host = nullptr;
}

// Tells whether this call is the delivery of the message the loop has just dispatched, and claims
// it so that a second, equal message does not count. A matching message sent from another thread
// in the meantime is turned away by InSendMessage and leaves the claim for the posted one.
bool Win32ClientHost::Impl::TakePosted(HWND window, UINT message) {
    if (!dispatching.pending || dispatching.window != window || dispatching.message != message) return false;
    if (::InSendMessage()) return false;
    dispatching.pending = false;
    return true;
}

// The way of every message to a client window: find or make its entry, decide whether it came from
// the driver, offer it to the handler, and otherwise fall back to the default for the window's
// kind.
LRESULT Win32ClientHost::Impl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto it = windows.find(window);
    if (it == windows.end()) {
        // An unknown window is one being created, whose kind CreateWindow left in `making`.
        // Without that, nothing is recorded and the message gets default handling.
        if (!making) return ::DefWindowProcA(window, message, wParam, lParam);
        it = windows.emplace(window, Entry{*making, nullptr, nullptr, nullptr}).first;
    }
    // Both tests read `depth` before `inside` raises it. Because && stops early, a nested message
    // cannot use up the posted mark.
    const bool posted = depth == 0 && TakePosted(window, message);
    // Offered to the model only when no client procedure or host work is under way, the message
    // was posted through the loop or sent from another thread, and FromOutside accepts its number.
    // A message sent from this same thread therefore goes straight to the fallback.
    const bool outside = depth == 0 && working == 0 && (posted || ::InSendMessage()) && FromOutside(message);
    struct Inside {
        explicit Inside(int& d) : depth(d) { ++depth; }
        ~Inside() { --depth; }
        int& depth;
    } inside(depth);

    if (outside && it->second.handler) {
        // A copy: the reaction may destroy the window or give it another handler.
        const MessageHandler handler = it->second.handler;
        if (auto answer = handler(FromNative(window),
                                  MessageFor(message, static_cast<std::uint32_t>(wParam), lParam, posted))) {
            return *answer;
        }
        // The handler may have destroyed the window, which erases its entry, so the old iterator
        // cannot be used again.
        it = windows.find(window);
        if (it == windows.end()) return 0;
    }
    const Entry& entry = it->second;
    // The entry's parts go by value: default handling of WM_CLOSE, for one, destroys the window
    // inside this call, and the nested WM_NCDESTROY erases the entry.
    const LRESULT result =
        Fallback(entry.kind, entry.original, entry.mdiClient, window, message, wParam, lParam);
    // The last message a window gets. The entry goes only after the fallback has run, since that
    // needs the original procedure.
    if (message == WM_NCDESTROY) windows.erase(window);
    return result;
}

LRESULT Win32ClientHost::Impl::Fallback(Kind kind, WNDPROC original, HWND mdiClient, HWND window,
                                        UINT message, WPARAM wParam, LPARAM lParam) {
    switch (kind) {
        case Kind::Frame:
            return ::DefFrameProcA(window, mdiClient, message, wParam, lParam);
        case Kind::MdiChild:
            return ::DefMDIChildProcA(window, message, wParam, lParam);
        case Kind::Subclassed:
            return ::CallWindowProcA(original, window, message, wParam, lParam);
        case Kind::Own:
        default:
            return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

// Puts ClientWindowProc in front of a control that already exists and keeps the procedure it
// replaces for Fallback. Messages from the control's creation have gone to its own procedure by
// then. A null window, from a failed creation, is ignored.
void Win32ClientHost::Impl::Subclass(HWND window, Kind kind) {
    if (window == nullptr) return;
    const auto original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ClientWindowProc)));
    windows[window] = Entry{kind, nullptr, original, nullptr};
}

// Runs a reaction once. Window timers repeat, so the timer is killed before the reaction starts,
// unless the gate refuses and it is to try again.
void Win32ClientHost::Impl::RunTimer(UINT_PTR id) {
    auto it = timers.find(id);
    if (it == timers.end()) {
        ::KillTimer(timerWindow, id);
        return;
    }
    // Refused: the timer stays, due again in a millisecond.
    if (gate != nullptr && !gate->Begin()) {
        ::SetTimer(timerWindow, id, 1, nullptr);
        return;
    }
    ::KillTimer(timerWindow, id);
    // Taken out of the map before it runs, so the reaction can call After, or run a message loop
    // of its own, without being found here a second time.
    const std::function<void()> reaction = std::move(it->second);
    timers.erase(it);
    // Ends the turn on every way out of the reaction, an exception included, and on the same gate
    // that began it even if the reaction sets another.
    struct Ended {
        ReactionGate* gate;
        ~Ended() {
            if (gate != nullptr) gate->End();
        }
    } ended{gate};
    if (reaction) reaction();
}

Win32ClientHost::Win32ClientHost() : impl_(std::make_unique<Impl>()) {}

Win32ClientHost::~Win32ClientHost() = default;

// Makes a window in one of four ways: the MDI client, a child of it, a system control or a class
// of this program. The first and third are subclassed afterwards; the other two use
// ClientWindowProc from their first message and so need `making` set around the call. Gives the
// handle of null when creation fails.
WindowHandle Win32ClientHost::CreateWindow(std::string_view className, std::string_view caption,
                                           WindowHandle parent) {
    Impl& host = *impl_;
    Working busy(host);
    const std::string name(className), text(caption);
    const HWND parentWindow = ToNative<HWND>(parent);
    const auto parentEntry = host.windows.find(parentWindow);
    // Only the MDI client's entry names itself in `mdiClient`, which sets it apart from other
    // subclassed controls.
    const bool underMdiClient = parent != 0 && parentEntry != host.windows.end() &&
                                parentEntry->second.kind == Kind::Subclassed &&
                                parentEntry->second.mdiClient == parentWindow;
    const DWORD style = parent == 0 ? WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE
                                    : WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE;
    const int width = parent == 0 ? 800 : 100, height = parent == 0 ? 600 : 24;
    HWND made = nullptr;

    if (SameIgnoringCase(name, "MDIClient")) {
        CLIENTCREATESTRUCT mdi{nullptr, kFirstMdiChildId};
        made = ::CreateWindowExA(0, "MDICLIENT", text.c_str(), WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 40,
                                 780, 500, parentWindow, nullptr, Instance(), &mdi);
        host.Subclass(made, Kind::Subclassed);
        if (made != nullptr) {
            host.windows[made].mdiClient = made;  // marks it as the MDI client its children go to
            // From here on the frame's default handling is given its MDI client. Adding an entry
            // to a std::map leaves parentEntry valid.
            if (parentEntry != host.windows.end()) parentEntry->second.mdiClient = made;
        }
    } else if (underMdiClient) {
        RegisterOwnClass(name, ClientWindowProc);
        MDICREATESTRUCTA child{name.c_str(), text.c_str(), Instance(), CW_USEDEFAULT, CW_USEDEFAULT, 400,
                               300,          WS_VISIBLE,   0};
        // An MDI child is created by the MDI client on request, so the kind has to be in place
        // before the message is sent.
        host.making = Kind::MdiChild;
        made = reinterpret_cast<HWND>(
            ::SendMessageA(parentWindow, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child)));
        host.making.reset();
    } else if (IsSystemClass(name)) {
        made = ::CreateWindowExA(0, name.c_str(), text.c_str(), style, 0, 0, width, height, parentWindow,
                                 nullptr, Instance(), nullptr);
        host.Subclass(made, Kind::Subclassed);
    } else {
        RegisterOwnClass(name, ClientWindowProc);
        host.making = parent == 0 ? Kind::Frame : Kind::Own;
        made = ::CreateWindowExA(0, name.c_str(), text.c_str(), style, 0, 0, width, height, parentWindow,
                                 nullptr, Instance(), nullptr);
        host.making.reset();
    }
    // Only parentless windows are listed, as the destructor reaches the others through them.
    if (made != nullptr && parent == 0) host.topLevel.push_back(made);
    return FromNative(made);
}

// An MDI child has to go through its MDI client, which keeps track of the active child; other
// windows are destroyed directly.
void Win32ClientHost::DestroyWindow(WindowHandle window) {
    Impl& host = *impl_;
    Working busy(host);
    const HWND native = ToNative<HWND>(window);
    const auto it = host.windows.find(native);
    if (it != host.windows.end() && it->second.kind == Kind::MdiChild) {
        ::SendMessageA(::GetParent(native), WM_MDIDESTROY, reinterpret_cast<WPARAM>(native), 0);
    } else if (native != nullptr) {
        ::DestroyWindow(native);
    }
}

// Replaces any earlier handler; a window the host has no entry for is ignored.
void Win32ClientHost::SetHandler(WindowHandle window, MessageHandler handler) {
    const auto it = impl_->windows.find(ToNative<HWND>(window));
    if (it != impl_->windows.end()) it->second.handler = std::move(handler);
}

std::string Win32ClientHost::WindowText(WindowHandle window) {
    Working busy(*impl_);
    const HWND native = ToNative<HWND>(window);
    const int length = ::GetWindowTextLengthA(native);
    if (length <= 0) return {};
    // One more than the length, for the terminating null: a text of 5 needs a buffer of 6. The
    // resize then drops the null and whatever was not filled, as the reported length may exceed
    // the text copied.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = ::GetWindowTextA(native, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::clamp(copied, 0, length)));
    return text;
}

void Win32ClientHost::SetWindowText(WindowHandle window, const std::string& text) {
    Working busy(*impl_);
    ::SetWindowTextA(ToNative<HWND>(window), text.c_str());
}

// An MDI child is raised by activating it through its MDI client; another window only moves up in
// the order, without activation.
void Win32ClientHost::BringToTop(WindowHandle window) {
    Impl& host = *impl_;
    Working busy(host);
    const HWND native = ToNative<HWND>(window);
    const auto it = host.windows.find(native);
    if (it != host.windows.end() && it->second.kind == Kind::MdiChild) {
        ::SendMessageA(::GetParent(native), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(native), 0);
    } else {
        // HWND_TOP, which is null: the macro is an old-style cast.
        ::SetWindowPos(native, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Win32ClientHost::SetVisible(WindowHandle window, bool visible) {
    Working busy(*impl_);
    ::ShowWindow(ToNative<HWND>(window), visible ? SW_SHOWNA : SW_HIDE);
}

// Runs `reaction` once, on the loop's thread, no sooner than the delay. 0.5 becomes 500 ms; a
// negative delay becomes 0, and the upper bound keeps the value within a UINT.
void Win32ClientHost::After(double seconds, std::function<void()> reaction) {
    Impl& host = *impl_;
    const UINT_PTR id = host.nextTimer++;
    host.timers[id] = std::move(reaction);
    const double milliseconds = std::clamp(std::round(seconds * 1000.0), 0.0, 2.0e9);
    ::SetTimer(host.timerWindow, id, static_cast<UINT>(milliseconds), nullptr);
}

void Win32ClientHost::SetReactionGate(ReactionGate* gate) {
    impl_->gate = gate;
}

// Copies the bytes into a heap block that stays allocated until the host is destroyed. Empty input
// still gets a block of one byte, so 0 means that the allocation failed.
std::uint32_t Win32ClientHost::AllocateMemory(const std::vector<std::uint8_t>& bytes) {
    void* block = ::HeapAlloc(::GetProcessHeap(), 0, std::max<std::size_t>(bytes.size(), 1));
    if (block == nullptr) return 0;
    if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
    impl_->memory.push_back(block);
    return FromNative(block);
}

// Empties the queue, then sleeps until there is more input or `stopWhenSignalled` is set. The stop
// handle is looked at only once the queue is empty, so messages already waiting are dispatched
// first. WM_QUIT returns at once.
void Win32ClientHost::RunMessageLoop(void* stopWhenSignalled) {
    HANDLE stop = static_cast<HANDLE>(stopWhenSignalled);
    Impl& host = *impl_;
    while (true) {
        MSG message{};
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return;
            // No TranslateMessage: a posted key press reaches the window as itself, without a WM_CHAR.
            host.dispatching = {message.hwnd, message.message, true};
            ::DispatchMessageA(&message);
            // Clears a mark that no client procedure claimed, so it cannot match a later message.
            host.dispatching.pending = false;
        }
        const DWORD woke =
            ::MsgWaitForMultipleObjectsEx(stop != nullptr ? 1 : 0, stop != nullptr ? &stop : nullptr,
                                          INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        // With no stop handle the wait has no objects and WAIT_OBJECT_0 means new input, hence the
        // test for null first.
        if (woke == WAIT_FAILED || (stop != nullptr && woke == WAIT_OBJECT_0)) return;
    }
}

void RunUntilFrameCloses(Win32ClientHost& host, WindowHandle frame) {
    constexpr double kFrameCheckSeconds = 0.5;
    const HWND native = ToNative<HWND>(frame);
    // Schedules itself again through After for as long as the frame exists. The lambda holds
    // references to this function's locals, which last while RunMessageLoop below is running.
    std::function<void()> watchFrame = [&] {
        if (::IsWindow(native))
            host.After(kFrameCheckSeconds, watchFrame);
        else
            ::PostQuitMessage(0);
    };
    host.After(kFrameCheckSeconds, watchFrame);
    host.RunMessageLoop();
}

}  // namespace AolAutomation::FakeClient
