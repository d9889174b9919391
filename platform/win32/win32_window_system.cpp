#include "platform/win32/win32_window_system.h"

#include "platform/win32/windows_sdk.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "client/backend.h"
#include "client/unique_handle.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/system_library.h"

namespace AolAutomation::Win32 {

namespace {

// A class or caption as the real calls take it: NULL for "any".
const char* Optional(const MatchText& text, std::string& storage) {
    if (!text) return nullptr;
    storage.assign(text->data(), text->size());
    return storage.c_str();
}

// The most a delivery dispatches, so a window that posts to itself forever cannot hold it.
constexpr int kMostDispatchedPerDelivery = 10000;

// Room to spare for a buffer another window writes into: twice the size (an ANSI list text from another
// process arrives as UTF-16 under some window systems) and a little more.
std::size_t Spare(std::size_t size) {
    return size * 2 + 16;
}

// A device context taken with GetDC, given back with ReleaseDC as resolved by name, on the window it came
// from.
struct WindowDcTraits {
    using Value = HDC;
    decltype(&::ReleaseDC) release = nullptr;
    HWND window = nullptr;
    static Value Invalid() noexcept { return nullptr; }
    void Close(Value dc) const noexcept {
        if (release != nullptr) release(window, dc);
    }
};

// The watch's report. Out of context it comes to this thread's queue, and its coming ends a sleep in
// MsgWaitForMultipleObjectsEx; but the window system also runs it inside this thread's own sends (while a
// send waits for its answer, what other threads send this one is run), and then nothing would be left for
// the next sleep to see. So it leaves an empty thread message, unless a posted one is waiting already.
// A report carries no pointer to the backend, so it resolves what it calls by name each time.
void CALLBACK LeaveWakeUp(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
    const UniqueModule user32 = LoadSystemLibrary("user32.dll");
    const UniqueModule kernel32 = LoadSystemLibrary("kernel32.dll");
    const auto queueStatus = Resolve<decltype(&::GetQueueStatus)>(user32, "GetQueueStatus");
    const auto post = Resolve<decltype(&::PostThreadMessageA)>(user32, "PostThreadMessageA");
    const auto thisThread = Resolve<decltype(&::GetCurrentThreadId)>(kernel32, "GetCurrentThreadId");
    if (AllFound(queueStatus, post, thisThread) &&
        (HIWORD(queueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE) == 0) {
        post(thisThread(), WM_NULL, 0, 0);
    }
}

}  // namespace

struct Win32WindowSystem::Api {
    UniqueModule user32 = LoadSystemLibrary("user32.dll");
    UniqueModule kernel32 = LoadSystemLibrary("kernel32.dll");
    UniqueModule gdi32 = LoadSystemLibrary("gdi32.dll");

    AOL_RESOLVE(user32, FindWindowA);
    AOL_RESOLVE(user32, FindWindowExA);
    AOL_RESOLVE(user32, GetWindowTextLengthA);
    AOL_RESOLVE(user32, GetWindowTextA);
    AOL_RESOLVE(user32, GetClassNameA);
    AOL_RESOLVE(user32, IsWindowVisible);
    AOL_RESOLVE(user32, GetWindowThreadProcessId);
    AOL_RESOLVE(user32, SendMessageTimeoutA);
    AOL_RESOLVE(user32, PostMessageA);
    AOL_RESOLVE(user32, GetMenu);
    AOL_RESOLVE(user32, GetSubMenu);
    AOL_RESOLVE(user32, GetMenuItemCount);
    AOL_RESOLVE(user32, GetMenuItemID);
    AOL_RESOLVE(user32, GetMenuStringA);
    AOL_RESOLVE(user32, GetCursorPos);
    AOL_RESOLVE(user32, SetCursorPos);
    AOL_RESOLVE(user32, GetSystemMetrics);
    AOL_RESOLVE(user32, SetWindowPos);
    AOL_RESOLVE(user32, ShowWindow);
    AOL_RESOLVE(user32, ReleaseCapture);
    AOL_RESOLVE(user32, PeekMessageA);
    AOL_RESOLVE(user32, TranslateMessage);
    AOL_RESOLVE(user32, DispatchMessageA);
    AOL_RESOLVE(user32, PostQuitMessage);
    AOL_RESOLVE(user32, MsgWaitForMultipleObjectsEx);
    AOL_RESOLVE(user32, GetDC);
    AOL_RESOLVE(user32, ReleaseDC);
    AOL_RESOLVE(kernel32, OpenProcess);
    AOL_RESOLVE(kernel32, ReadProcessMemory);
    AOL_RESOLVE(kernel32, CloseHandle);
    AOL_RESOLVE(kernel32, GetLocalTime);
    AOL_RESOLVE(kernel32, QueryPerformanceCounter);
    AOL_RESOLVE(kernel32, QueryPerformanceFrequency);
    AOL_RESOLVE(gdi32, GetDeviceCaps);
    // A list text from another process is read as UTF-16 and turned back into the ANSI code page.
    AOL_RESOLVE(user32, SendMessageTimeoutW);
    AOL_RESOLVE(kernel32, WideCharToMultiByte);
    AOL_RESOLVE(kernel32, GetCurrentProcessId);
    // A read of another process's memory is made only where its pages are committed and readable.
    AOL_RESOLVE(kernel32, VirtualQueryEx);
    AOL_RESOLVE(kernel32, GetLastError);
    AOL_RESOLVE(user32, IsWindow);
    // The watch on other threads' windows; without it a wait only looks again on its own.
    AOL_RESOLVE(user32, SetWinEventHook);
    AOL_RESOLVE(user32, UnhookWinEvent);

    // The hooks that report the changes, made by the first watch and kept; the modules, declared first, are
    // given back after them.
    bool watching = false;
    HWINEVENTHOOK hooks[2] = {};
    // Sends that gave up at the wait limit (or at once, on a receiver the system counts as hung).
    std::uint64_t sendsTimedOut = 0;

    ~Api() {
        for (HWINEVENTHOOK hook : hooks) {
            if (hook != nullptr && UnhookWinEvent != nullptr) UnhookWinEvent(hook);
        }
    }

    bool Complete() const {
        const void* all[] = {
            reinterpret_cast<const void*>(FindWindowA),
            reinterpret_cast<const void*>(FindWindowExA),
            reinterpret_cast<const void*>(GetWindowTextLengthA),
            reinterpret_cast<const void*>(GetWindowTextA),
            reinterpret_cast<const void*>(GetClassNameA),
            reinterpret_cast<const void*>(IsWindowVisible),
            reinterpret_cast<const void*>(GetWindowThreadProcessId),
            reinterpret_cast<const void*>(SendMessageTimeoutA),
            reinterpret_cast<const void*>(PostMessageA),
            reinterpret_cast<const void*>(GetMenu),
            reinterpret_cast<const void*>(GetSubMenu),
            reinterpret_cast<const void*>(GetMenuItemCount),
            reinterpret_cast<const void*>(GetMenuItemID),
            reinterpret_cast<const void*>(GetMenuStringA),
            reinterpret_cast<const void*>(GetCursorPos),
            reinterpret_cast<const void*>(SetCursorPos),
            reinterpret_cast<const void*>(GetSystemMetrics),
            reinterpret_cast<const void*>(SetWindowPos),
            reinterpret_cast<const void*>(ShowWindow),
            reinterpret_cast<const void*>(ReleaseCapture),
            reinterpret_cast<const void*>(PeekMessageA),
            reinterpret_cast<const void*>(TranslateMessage),
            reinterpret_cast<const void*>(DispatchMessageA),
            reinterpret_cast<const void*>(PostQuitMessage),
            reinterpret_cast<const void*>(MsgWaitForMultipleObjectsEx),
            reinterpret_cast<const void*>(GetDC),
            reinterpret_cast<const void*>(ReleaseDC),
            reinterpret_cast<const void*>(OpenProcess),
            reinterpret_cast<const void*>(ReadProcessMemory),
            reinterpret_cast<const void*>(CloseHandle),
            reinterpret_cast<const void*>(GetLocalTime),
            reinterpret_cast<const void*>(GetDeviceCaps),
            reinterpret_cast<const void*>(QueryPerformanceCounter),
            reinterpret_cast<const void*>(QueryPerformanceFrequency),
        };
        return std::all_of(std::begin(all), std::end(all), [](const void* f) { return f != nullptr; });
    }

    // The wait limit in whole milliseconds, as the timed sends take it.
    static UINT LimitMilliseconds() {
        return static_cast<UINT>(std::clamp(WaitLimitSeconds() * 1000.0, 1.0, 4.0e9));
    }

    // Whether `window` belongs to another process than this one.
    bool OfOtherProcess(WindowHandle window) const {
        if (GetCurrentProcessId == nullptr || GetWindowThreadProcessId == nullptr) return false;
        DWORD process = 0;
        GetWindowThreadProcessId(ToNative<HWND>(window), &process);
        return process != 0 && process != GetCurrentProcessId();
    }

    // A send that gives up on a receiver that hangs, after the library's wait limit, and at once on one the
    // system counts as hung already (SMTO_ABORTIFHUNG). A length query to another process goes out as
    // Unicode: Wine holds the ANSI form of those three until the receiver answers, whatever the time-out
    // (the Unicode one keeps it), and on a single-byte code page both count the same characters.
    LRESULT Send(WindowHandle window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (window == 0 || SendMessageTimeoutA == nullptr) return 0;
        const bool asUnicode =
            (message == WM_GETTEXTLENGTH || message == LB_GETTEXTLEN || message == CB_GETLBTEXTLEN) &&
            SendMessageTimeoutW != nullptr && OfOtherProcess(window);
        const auto send = asUnicode ? SendMessageTimeoutW : SendMessageTimeoutA;
        DWORD_PTR result = 0;
        if (send(ToNative<HWND>(window), message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                 LimitMilliseconds(), &result) == 0) {
            NoteFailedSend(window);
            return 0;
        }
        return static_cast<LRESULT>(result);
    }

    // A send that came back with nothing: counted when it gave up waiting (ERROR_TIMEOUT, or a window
    // that is still there: Wine leaves the error as it was), not when the window had gone.
    void NoteFailedSend(WindowHandle window) {
        if ((GetLastError != nullptr && GetLastError() == ERROR_TIMEOUT) ||
            (IsWindow != nullptr && IsWindow(ToNative<HWND>(window)) != FALSE)) {
            ++sendsTimedOut;
        }
    }

    // Whether a list text of `window` has to be read as UTF-16: the window belongs to another process,
    // where an ANSI LB_GETTEXT may come back as UTF-16 (Wine) and the Unicode one is right everywhere.
    bool ListTextFromOtherProcess(WindowHandle window, UINT message) const {
        return message == LB_GETTEXT && SendMessageTimeoutW != nullptr && WideCharToMultiByte != nullptr &&
               OfOtherProcess(window);
    }

    // LB_GETTEXT sent as Unicode into a buffer of `capacity` characters; the text, turned into ANSI bytes,
    // goes into `out` (at most out.size() bytes). Returns the receiver's result. Wine holds this send to a
    // stopped program past its time-out, so it is made by a worker the caller stops waiting for at the
    // limit; a worker left behind owns what it writes into and ends when the program answers or goes.
    LRESULT SendListTextW(WindowHandle window, WPARAM index, std::size_t capacity, std::vector<char>& out) {
        struct Exchange {
            std::vector<wchar_t> wide;
            std::mutex lock;
            std::condition_variable done;
            bool answered = false;
            BOOL sent = FALSE;
            DWORD_PTR result = 0;
        };
        const auto exchange = std::make_shared<Exchange>();
        exchange->wide.assign(capacity, L'\0');
        const UINT limit = LimitMilliseconds();
        const auto send = SendMessageTimeoutW;
        const HWND target = ToNative<HWND>(window);
        try {
            std::thread([exchange, send, target, index, limit] {
                DWORD_PTR answer = 0;
                const BOOL sent =
                    send(target, LB_GETTEXT, index, reinterpret_cast<LPARAM>(exchange->wide.data()),
                         SMTO_NORMAL | SMTO_ABORTIFHUNG, limit, &answer);
                const std::lock_guard<std::mutex> held(exchange->lock);
                exchange->sent = sent;
                exchange->result = answer;
                exchange->answered = true;
                exchange->done.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            return 0;
        }
        std::unique_lock<std::mutex> held(exchange->lock);
        // A little past the limit, so the send's own time-out, when it keeps it, comes first.
        const bool answered = exchange->done.wait_for(
            held, std::chrono::milliseconds(std::uint64_t{limit} + 50), [&] { return exchange->answered; });
        if (!answered || exchange->sent == FALSE) {
            if (answered)
                NoteFailedSend(window);
            else
                ++sendsTimedOut;
            return 0;
        }
        const std::vector<wchar_t>& wide = exchange->wide;
        const DWORD_PTR result = exchange->result;
        const auto told = static_cast<LRESULT>(result);
        const auto characters =
            static_cast<int>(std::clamp<LRESULT>(told, 0, static_cast<LRESULT>(capacity) - 1));
        if (characters > 0) {
            WideCharToMultiByte(CP_ACP, 0, wide.data(), characters, out.data(), static_cast<int>(out.size()),
                                nullptr, nullptr);
        }
        return told;
    }

    // Whether every page of [address, address + size) in `process` is committed and readable. Wine reads
    // memory that is reserved or free as zeros and reports success (Windows fails the read), so the pages
    // are asked first. A handle without the right to ask (a caller's own OpenProcess) leaves it to the read.
    bool Readable(ProcessHandle process, std::uint32_t address, std::size_t size) const {
        if (VirtualQueryEx == nullptr || size == 0) return true;
        const std::uint64_t end = std::uint64_t{address} + size;
        if (end > 0x100000000ull) return false;
        std::uint64_t at = address;
        // A region a step: a read of a few bytes asks once, and every step moves past a whole region.
        for (int step = 0; at < end; ++step) {
            if (step == 4096) return false;
            MEMORY_BASIC_INFORMATION region{};
            if (VirtualQueryEx(ToNative<HANDLE>(process),
                               reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(at)), &region,
                               sizeof region) != sizeof region) {
                return GetLastError != nullptr && GetLastError() == ERROR_ACCESS_DENIED;
            }
            constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                        PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
            if (region.State != MEM_COMMIT || (region.Protect & kReadable) == 0 ||
                (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) != 0) {
                return false;
            }
            const std::uint64_t regionEnd =
                reinterpret_cast<std::uintptr_t>(region.BaseAddress) + std::uint64_t{region.RegionSize};
            if (regionEnd <= at) return false;
            at = regionEnd;
        }
        return true;
    }
};

Win32WindowSystem::Win32WindowSystem() : api_(std::make_unique<Api>()) {}

Win32WindowSystem::~Win32WindowSystem() = default;

bool Win32WindowSystem::Complete() const {
    return api_->Complete();
}

WindowHandle Win32WindowSystem::FindWindowA(MatchText className, MatchText caption) {
    if (api_->FindWindowA == nullptr) return 0;
    std::string c, t;
    return FromNative(api_->FindWindowA(Optional(className, c), Optional(caption, t)));
}

WindowHandle Win32WindowSystem::FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                              MatchText caption) {
    if (parent == 0 || api_->FindWindowExA == nullptr) return 0;
    std::string c, t;
    return FromNative(api_->FindWindowExA(ToNative<HWND>(parent), ToNative<HWND>(after),
                                          Optional(className, c), Optional(caption, t)));
}

std::int32_t Win32WindowSystem::GetWindowTextLengthA(WindowHandle window) {
    if (window == 0 || api_->GetWindowTextLengthA == nullptr) return 0;
    return api_->GetWindowTextLengthA(ToNative<HWND>(window));
}

std::int32_t Win32WindowSystem::GetWindowTextA(WindowHandle window, std::span<char> buffer) {
    if (buffer.empty()) return 0;
    buffer[0] = '\0';
    if (window == 0 || api_->GetWindowTextA == nullptr) return 0;
    std::vector<char> spare(Spare(buffer.size()), '\0');
    const int copied =
        api_->GetWindowTextA(ToNative<HWND>(window), spare.data(), static_cast<int>(buffer.size()));
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(copied, 0)), buffer.size() - 1);
    std::memcpy(buffer.data(), spare.data(), n);
    buffer[n] = '\0';
    return static_cast<std::int32_t>(n);
}

std::int32_t Win32WindowSystem::GetClassNameA(WindowHandle window, std::span<char> buffer) {
    if (buffer.empty()) return 0;
    buffer[0] = '\0';
    if (window == 0 || api_->GetClassNameA == nullptr) return 0;
    // A class name is the window system's own, at most 256 characters: no other process writes here.
    const int copied =
        api_->GetClassNameA(ToNative<HWND>(window), buffer.data(), static_cast<int>(buffer.size()));
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(copied, 0)), buffer.size() - 1);
    buffer[n] = '\0';
    return static_cast<std::int32_t>(n);
}

bool Win32WindowSystem::IsWindowVisible(WindowHandle window) {
    return window != 0 && api_->IsWindowVisible != nullptr &&
           api_->IsWindowVisible(ToNative<HWND>(window)) != FALSE;
}

std::uint32_t Win32WindowSystem::GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) {
    DWORD process = 0;
    DWORD thread = 0;
    if (window != 0 && api_->GetWindowThreadProcessId != nullptr) {
        thread = api_->GetWindowThreadProcessId(ToNative<HWND>(window), &process);
    }
    if (processId != nullptr) *processId = process;
    return thread;
}

std::int32_t Win32WindowSystem::SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                             std::int32_t lParam) {
    return static_cast<std::int32_t>(api_->Send(window, message, wParam, lParam));
}

std::int32_t Win32WindowSystem::SendMessageTextA(WindowHandle window, std::uint32_t message,
                                                 std::uint32_t wParam, const std::string& text) {
    return static_cast<std::int32_t>(
        api_->Send(window, message, wParam, reinterpret_cast<LPARAM>(text.c_str())));
}

std::int32_t Win32WindowSystem::SendMessageBufferA(WindowHandle window, std::uint32_t message,
                                                   std::uint32_t wParam, std::span<char> buffer) {
    if (window == 0) return 0;
    // The receiver writes into a buffer with room to spare; the caller gets at most its own size back.
    std::vector<char> spare(Spare(buffer.size()), '\0');
    const LRESULT result = api_->ListTextFromOtherProcess(window, message)
                               ? api_->SendListTextW(window, wParam, spare.size(), spare)
                               : api_->Send(window, message, wParam, reinterpret_cast<LPARAM>(spare.data()));
    if (!buffer.empty()) {
        std::memcpy(buffer.data(), spare.data(), buffer.size() - 1);
        buffer[buffer.size() - 1] = '\0';
    }
    return static_cast<std::int32_t>(result);
}

bool Win32WindowSystem::PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                     std::int32_t lParam) {
    if (window == 0 || api_->PostMessageA == nullptr) return false;
    return api_->PostMessageA(ToNative<HWND>(window), message, wParam, lParam) != FALSE;
}

MenuHandle Win32WindowSystem::GetMenu(WindowHandle window) {
    if (window == 0 || api_->GetMenu == nullptr) return 0;
    return FromNative(api_->GetMenu(ToNative<HWND>(window)));
}

MenuHandle Win32WindowSystem::GetSubMenu(MenuHandle menu, std::int32_t position) {
    if (menu == 0 || api_->GetSubMenu == nullptr) return 0;
    return FromNative(api_->GetSubMenu(ToNative<HMENU>(menu), position));
}

std::int32_t Win32WindowSystem::GetMenuItemCount(MenuHandle menu) {
    if (menu == 0 || api_->GetMenuItemCount == nullptr) return -1;
    return api_->GetMenuItemCount(ToNative<HMENU>(menu));
}

std::uint32_t Win32WindowSystem::GetMenuItemID(MenuHandle menu, std::int32_t position) {
    if (menu == 0 || api_->GetMenuItemID == nullptr) return 0xFFFFFFFFu;
    return api_->GetMenuItemID(ToNative<HMENU>(menu), position);
}

std::int32_t Win32WindowSystem::GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                               std::uint32_t flags) {
    if (menu == 0 || buffer.empty() || api_->GetMenuStringA == nullptr) return 0;
    return api_->GetMenuStringA(ToNative<HMENU>(menu), item, buffer.data(), static_cast<int>(buffer.size()),
                                flags);
}

bool Win32WindowSystem::GetCursorPos(Point& point) {
    POINT p{};
    const bool ok = api_->GetCursorPos != nullptr && api_->GetCursorPos(&p) != FALSE;
    point = Point{p.x, p.y};
    return ok;
}

bool Win32WindowSystem::SetCursorPos(std::int32_t x, std::int32_t y) {
    return api_->SetCursorPos != nullptr && api_->SetCursorPos(x, y) != FALSE;
}

std::int32_t Win32WindowSystem::GetSystemMetrics(std::int32_t index) {
    return api_->GetSystemMetrics == nullptr ? 0 : api_->GetSystemMetrics(index);
}

std::int32_t Win32WindowSystem::ScreenDotsPerInch() {
    if (api_->GetDC == nullptr || api_->GetDeviceCaps == nullptr) return 96;
    const UniqueHandle<WindowDcTraits> screen(api_->GetDC(nullptr), WindowDcTraits{api_->ReleaseDC, nullptr});
    if (!screen) return 96;
    const int dpi = api_->GetDeviceCaps(screen.get(), LOGPIXELSX);
    return dpi > 0 ? dpi : 96;
}

bool Win32WindowSystem::SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x,
                                     std::int32_t y, std::int32_t cx, std::int32_t cy, std::uint32_t flags) {
    if (window == 0 || api_->SetWindowPos == nullptr) return false;
    const HWND after =
        reinterpret_cast<HWND>(static_cast<std::intptr_t>(static_cast<std::int32_t>(insertAfter)));
    return api_->SetWindowPos(ToNative<HWND>(window), after, x, y, cx, cy, flags) != FALSE;
}

bool Win32WindowSystem::ShowWindow(WindowHandle window, std::int32_t command) {
    if (window == 0 || api_->ShowWindow == nullptr) return false;
    return api_->ShowWindow(ToNative<HWND>(window), command) != FALSE;
}

bool Win32WindowSystem::ReleaseCapture() {
    return api_->ReleaseCapture != nullptr && api_->ReleaseCapture() != FALSE;
}

ProcessHandle Win32WindowSystem::OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) {
    if (api_->OpenProcess == nullptr) return 0;
    // A handle that reads memory may also ask which pages are there (ReadProcessMemory below); a process
    // that refuses the extra right is opened with what was asked.
    if ((access & PROCESS_VM_READ) != 0) {
        if (const HANDLE both =
                api_->OpenProcess(access | PROCESS_QUERY_INFORMATION, inherit ? TRUE : FALSE, processId);
            both != nullptr) {
            return FromNative(both);
        }
    }
    return FromNative(api_->OpenProcess(access, inherit ? TRUE : FALSE, processId));
}

bool Win32WindowSystem::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                          std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) {
    if (bytesRead != nullptr) *bytesRead = 0;
    if (process == 0 || api_->ReadProcessMemory == nullptr) return false;
    if (!api_->Readable(process, address, buffer.size())) return false;
    // Read aside, so a read that fails part-way leaves the caller's buffer as it was.
    std::vector<std::uint8_t> aside(buffer.size());
    SIZE_T count = 0;
    const BOOL ok =
        api_->ReadProcessMemory(ToNative<HANDLE>(process), reinterpret_cast<LPCVOID>(std::uintptr_t{address}),
                                aside.data(), aside.size(), &count);
    if (ok == FALSE || count != aside.size()) return false;
    std::copy(aside.begin(), aside.end(), buffer.begin());
    if (bytesRead != nullptr) *bytesRead = static_cast<std::uint32_t>(count);
    return true;
}

std::uint64_t Win32WindowSystem::SendsTimedOut() {
    return api_->sendsTimedOut;
}

bool Win32WindowSystem::CloseHandle(ProcessHandle handle) {
    return handle != 0 && api_->CloseHandle != nullptr &&
           api_->CloseHandle(ToNative<HANDLE>(handle)) != FALSE;
}

void Win32WindowSystem::DeliverPendingMessages() {
    if (api_->PeekMessageA == nullptr) return;
    MSG message{};
    int dispatched = 0;
    while (dispatched < kMostDispatchedPerDelivery &&
           api_->PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ++dispatched;
        if (message.message == WM_QUIT) {
            // Left for the program's own message loop to see.
            api_->PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        api_->TranslateMessage(&message);
        api_->DispatchMessageA(&message);
    }
}

bool Win32WindowSystem::WaitForMessage(double seconds) {
    if (!(seconds > 0) || api_->MsgWaitForMultipleObjectsEx == nullptr) return false;
    // Whole milliseconds rounded up, so a wait never ends just short of its time and spins on; a message
    // already in the queue, seen or not, ends it at once.
    const double milliseconds = std::min(std::ceil(seconds * 1000.0), 4.0e9);
    return api_->MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds), QS_ALLINPUT,
                                             MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0;
}

void Win32WindowSystem::WatchWindowChanges() {
    if (api_->watching || api_->SetWinEventHook == nullptr) return;
    api_->watching = true;
    // Every process's windows (the client's and, when the client runs on a thread of this program, its
    // own), but not this thread's; made, destroyed, shown, hidden (one range) and retitled.
    constexpr DWORD kFlags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNTHREAD;
    api_->hooks[0] =
        api_->SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_HIDE, nullptr, LeaveWakeUp, 0, 0, kFlags);
    api_->hooks[1] = api_->SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
                                           LeaveWakeUp, 0, 0, kFlags);
}

void Win32WindowSystem::StopWatchingWindowChanges() {
    // The hooks stay: under Wine another thread learns of a new hook only when it next takes a message, so
    // a hook made anew for each wait would miss the client's answer to the click just before the wait.
}

double Win32WindowSystem::SecondsSinceMidnight() {
    SYSTEMTIME now{};
    if (api_->GetLocalTime != nullptr) api_->GetLocalTime(&now);
    return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

double Win32WindowSystem::SteadySeconds() {
    LARGE_INTEGER count{}, frequency{};
    if (api_->QueryPerformanceCounter == nullptr || api_->QueryPerformanceFrequency == nullptr ||
        api_->QueryPerformanceFrequency(&frequency) == FALSE || frequency.QuadPart <= 0 ||
        api_->QueryPerformanceCounter(&count) == FALSE) {
        return 0;
    }
    // Whole seconds and the rest apart, so the division keeps its precision after days of running.
    const LONGLONG whole = count.QuadPart / frequency.QuadPart;
    const LONGLONG rest = count.QuadPart % frequency.QuadPart;
    return static_cast<double>(whole) + static_cast<double>(rest) / static_cast<double>(frequency.QuadPart);
}

}  // namespace AolAutomation::Win32
