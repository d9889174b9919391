// What the library's waits cost the processor on the real window system: Pause(1), and a wait for a
// window that never comes bounded by a 3-second limit. Prints this process's processor time against the
// wall time and, given the wine server's /proc stat file (bench/wine_wait_cost.sh passes it), the server's
// beside it: under Wine every look at the message queue is a request to that server. Then how soon a wait
// sees a window that another process (this program started again with --show) shows: the median, the
// ninth tenth and the worst of 100. Then the same for a process's first wait, as every aolctl call's is:
// a new process each time asks a long-lived one (as a click would) to make a window, and waits for it.
// Asserts nothing.
// Then how soon a wait sees a caption another process changes.
// Usage: aol_wait_cost.exe [--server-stat PATH] [--ticks-per-second N] [--first-waits-only]
//        aol_wait_cost.exe --retitles-only
//        aol_wait_cost.exe --show N   (the other process: shows N windows, one at a time)
//        aol_wait_cost.exe --maker    (the long-lived one: makes a window each time it is asked)
//        aol_wait_cost.exe --first-wait   (the new process: asks once, waits, exits with the microseconds;
//                                          with AOL_WAIT_COST_PASSES set, prints each pass's times, in ms
//                                          after the window was made, on standard error)

#include "platform/win32/windows_sdk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/backend.h"
#include "client/pause.h"
#include "client/wait.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/win32_window_system.h"

namespace {

double ProcessorSeconds() {
    FILETIME created, ended, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
}

struct Server {
    std::string statPath;
    double ticksPerSecond = 100;

    // User and system time from a Linux /proc/PID/stat file: the 12th and 13th fields after the command
    // name, which is in parentheses and may hold spaces.
    std::optional<double> ProcessorSeconds() const {
        if (statPath.empty()) return std::nullopt;
        std::FILE* file = std::fopen(statPath.c_str(), "rb");
        if (file == nullptr) return std::nullopt;
        char text[1024] = {};
        const std::size_t n = std::fread(text, 1, sizeof text - 1, file);
        std::fclose(file);
        text[n] = '\0';
        const char* rest = std::strrchr(text, ')');
        if (rest == nullptr) return std::nullopt;
        double fields[13] = {};
        char* at = const_cast<char*>(rest + 1);
        for (int i = 0; i < 13; ++i) {
            while (*at == ' ')
                ++at;
            if (i == 0) {  // the state, a letter
                ++at;
                continue;
            }
            char* end = nullptr;
            fields[i] = std::strtod(at, &end);
            if (end == at) return std::nullopt;
            at = end;
        }
        return (fields[11] + fields[12]) / ticksPerSecond;
    }
};

void Measure(const Server& server, const char* what, const std::function<void()>& wait) {
    const double cpuBefore = ProcessorSeconds();
    const std::optional<double> serverBefore = server.ProcessorSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    wait();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double cpu = ProcessorSeconds() - cpuBefore;
    const std::optional<double> serverAfter = server.ProcessorSeconds();
    auto share = [wall](double seconds) { return wall > 0 && seconds > 0 ? 100.0 * seconds / wall : 0.0; };
    std::printf("%-48s wall %6.3f s   program %5.2f %%", what, wall, share(cpu));
    if (serverBefore && serverAfter) {
        const double serverCpu = *serverAfter - *serverBefore;
        std::printf("   wineserver %5.2f %%   together %5.2f %%", share(serverCpu), share(cpu + serverCpu));
    } else if (!server.statPath.empty()) {
        std::printf("   wineserver: %s unreadable", server.statPath.c_str());
    }
    std::printf("   (of a core)\n");
    std::fflush(stdout);
}

constexpr const char* kShownClass = "AolWaitCostShown";
constexpr int kShownWindows = 100;

long long Counter() {
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double CounterSeconds(long long ticks) {
    LARGE_INTEGER frequency{};
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

// The other process: shows a window, and once the measuring process has closed it, after a pause of 15 to
// 54 ms (so the showing falls anywhere in a wait's beat), the next. Each window's caption, set after it is
// shown, is the performance counter read just before ShowWindow.
int ShowWindows(int count) {
    WNDCLASSA kind{};
    kind.lpfnWndProc = ::DefWindowProcA;
    kind.hInstance = ::GetModuleHandleA(nullptr);
    kind.lpszClassName = kShownClass;
    if (::RegisterClassA(&kind) == 0) return 3;
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        ::Sleep(15 + (seed >> 16) % 40);
        HWND window = ::CreateWindowExA(0, kShownClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        kind.hInstance, nullptr);
        if (window == nullptr) return 4;
        const long long shown = Counter();
        ::ShowWindow(window, SW_SHOWNA);
        ::SetWindowTextA(window, std::to_string(shown).c_str());
        MSG message{};
        while (::IsWindow(window) && ::GetMessageA(&message, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    return 0;
}

// How long the library's wait takes to see each window the other process shows.
void MeasureReaction() {
    using namespace AolAutomation;
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string command = std::string("\"") + path + "\" --show " + std::to_string(kShownWindows);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                         &started) == FALSE) {
        std::printf("reaction: the showing process did not start\n");
        return;
    }
    std::vector<double> reactions;
    int missed = 0;
    for (int i = 0; i < kShownWindows; ++i) {
        WindowHandle window = 0;
        const bool seen = WaitUntil([&] {
            DeliverMessages();
            window = Win().FindWindowA(kShownClass, std::nullopt);
            return window != 0 && Win().IsWindowVisible(window);
        });
        const long long seenAt = Counter();
        if (!seen) {
            ++missed;
            break;
        }
        // The caption comes just after the window shows.
        HWND native = Win32::ToNative<HWND>(window);
        char caption[64] = {};
        for (int tries = 0; tries < 3000 && ::GetWindowTextA(native, caption, sizeof caption) == 0; ++tries)
            ::Sleep(1);
        reactions.push_back(CounterSeconds(seenAt - std::atoll(caption)) * 1000.0);
        ::PostMessageA(native, WM_CLOSE, 0, 0);
        for (int tries = 0; tries < 3000 && ::IsWindow(native); ++tries)
            ::Sleep(1);
    }
    ::WaitForSingleObject(started.hProcess, 10000);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    if (reactions.empty()) {
        std::printf("reaction: no window seen\n");
        return;
    }
    std::sort(reactions.begin(), reactions.end());
    std::printf("%-48s median %6.3f ms   9 in 10 within %6.3f ms   worst %6.3f ms   (%zu seen, %d missed)\n",
                "a window another process shows, seen after", reactions[reactions.size() / 2],
                reactions[reactions.size() * 9 / 10], reactions.back(), reactions.size(), missed);
    std::fflush(stdout);
}

constexpr const char* kMakerClass = "AolWaitCostMaker";
constexpr UINT kMakeOne = WM_USER + 1;
constexpr int kFirstWaits = 30;
constexpr const char* kTitledClass = "AolWaitCostTitled";
// Asks the maker to retitle its titled window wParam milliseconds later, as a client retitles a window a
// while after a click.
constexpr UINT kRetitleLater = WM_USER + 2;
constexpr UINT_PTR kRetitleTimer = 1;
constexpr int kRetitles = 30;
HWND titled = nullptr;

// The long-lived process: a hidden window that, each time it is posted kMakeOne, makes a visible window
// captioned with the performance counter read just before it was made. Ends when its window is closed.
LRESULT CALLBACK MakerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kMakeOne) {
        const long long made = Counter();
        // Made visible, so the report of its making is the one the wait needs (Wine reports no showing).
        ::CreateWindowExA(WS_EX_NOACTIVATE, kShownClass, std::to_string(made).c_str(), WS_POPUP | WS_VISIBLE,
                          0, 0, 10, 10, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
        return 0;
    }
    if (message == kRetitleLater) {
        ::SetTimer(window, kRetitleTimer, static_cast<UINT>(wParam), nullptr);
        return 0;
    }
    if (message == WM_TIMER && wParam == kRetitleTimer) {
        ::KillTimer(window, kRetitleTimer);
        // Captioned with the performance counter read just before the change.
        ::SetWindowTextA(titled, std::to_string(Counter()).c_str());
        return 0;
    }
    if (message == WM_DESTROY) ::PostQuitMessage(0);
    return ::DefWindowProcA(window, message, wParam, lParam);
}

int Maker() {
    WNDCLASSA kind{};
    kind.lpfnWndProc = MakerProc;
    kind.hInstance = ::GetModuleHandleA(nullptr);
    kind.lpszClassName = kMakerClass;
    WNDCLASSA shown{};
    shown.lpfnWndProc = ::DefWindowProcA;
    shown.hInstance = kind.hInstance;
    shown.lpszClassName = kShownClass;
    if (::RegisterClassA(&kind) == 0 || ::RegisterClassA(&shown) == 0) return 3;
    if (::CreateWindowExA(0, kMakerClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, kind.hInstance,
                          nullptr) == nullptr)
        return 4;
    WNDCLASSA titledKind = shown;
    titledKind.lpszClassName = kTitledClass;
    if (::RegisterClassA(&titledKind) == 0) return 3;
    titled = ::CreateWindowExA(WS_EX_NOACTIVATE, kTitledClass, "0", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                               nullptr, nullptr, kind.hInstance, nullptr);
    if (titled == nullptr) return 4;
    MSG message{};
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return 0;
}

// The new process: its backend made, it asks the maker for a window and waits for it, as a program that
// clicks and waits does; exits with how long after the window was made the wait saw it, in microseconds
// (0xFFFFFFFF: not seen).
int FirstWait() {
    using namespace AolAutomation;
    Win32::Win32WindowSystem win;
    ScopedWindowSystem guard(win);
    SetWaitLimitSeconds(5);
    HWND maker = ::FindWindowA(kMakerClass, nullptr);
    if (maker == nullptr) return -1;
    ::PostMessageA(maker, kMakeOne, 0, 0);
    WindowHandle window = 0;
    // Each pass's start, after its lookup and after its visibility check (printed with AOL_WAIT_COST_PASSES
    // set).
    std::vector<long long> passes;
    const bool seen = WaitUntil([&] {
        passes.push_back(Counter());
        window = Win().FindWindowA(kShownClass, std::nullopt);
        passes.push_back(Counter());
        const bool visible = window != 0 && Win().IsWindowVisible(window);
        passes.push_back(Counter());
        return visible;
    });
    const long long seenAt = Counter();
    if (!seen) return -1;
    if (std::getenv("AOL_WAIT_COST_PASSES") != nullptr) {
        char made[64] = {};
        ::GetWindowTextA(Win32::ToNative<HWND>(window), made, sizeof made);
        for (long long at : passes)
            std::fprintf(stderr, "%.3f ", CounterSeconds(at - std::atoll(made)) * 1000);
        std::fprintf(stderr, "seen %.3f ", CounterSeconds(seenAt - std::atoll(made)) * 1000);
        std::fprintf(stderr, "\n");
    }
    HWND native = Win32::ToNative<HWND>(window);
    char caption[64] = {};
    ::GetWindowTextA(native, caption, sizeof caption);
    ::PostMessageA(native, WM_CLOSE, 0, 0);
    for (int tries = 0; tries < 3000 && ::IsWindow(native); ++tries)
        ::Sleep(1);
    return static_cast<int>(CounterSeconds(seenAt - std::atoll(caption)) * 1e6);
}

// Each of kFirstWaits new processes' first wait, against the maker.
void MeasureFirstWaits() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    auto start = [&](const char* mode, PROCESS_INFORMATION& started) {
        std::string command = std::string("\"") + path + "\" " + mode;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        return ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                &startup, &started) != FALSE;
    };
    PROCESS_INFORMATION maker{};
    if (!start("--maker", maker)) {
        std::printf("first waits: the maker did not start\n");
        return;
    }
    for (int tries = 0; tries < 5000 && ::FindWindowA(kMakerClass, nullptr) == nullptr; ++tries)
        ::Sleep(1);
    std::vector<double> reactions;
    int missed = 0;
    for (int i = 0; i < kFirstWaits; ++i) {
        PROCESS_INFORMATION child{};
        if (!start("--first-wait", child)) break;
        ::WaitForSingleObject(child.hProcess, 20000);
        DWORD code = 0xFFFFFFFF;
        ::GetExitCodeProcess(child.hProcess, &code);
        ::CloseHandle(child.hThread);
        ::CloseHandle(child.hProcess);
        if (code == 0xFFFFFFFF)
            ++missed;
        else
            reactions.push_back(code / 1000.0);
    }
    ::PostMessageA(::FindWindowA(kMakerClass, nullptr), WM_CLOSE, 0, 0);
    ::WaitForSingleObject(maker.hProcess, 10000);
    ::CloseHandle(maker.hThread);
    ::CloseHandle(maker.hProcess);
    if (reactions.empty()) {
        std::printf("first waits: no window seen\n");
        return;
    }
    std::sort(reactions.begin(), reactions.end());
    std::printf("%-48s median %6.3f ms   9 in 10 within %6.3f ms   worst %6.3f ms   (%zu seen, %d missed)\n",
                "a new process's first wait, seen after", reactions[reactions.size() / 2],
                reactions[reactions.size() * 9 / 10], reactions.back(), reactions.size(), missed);
    std::fflush(stdout);
}

// How long after another process retitles a window a wait that reads the caption sees the change: the
// maker retitles its window 10 to 900 ms after each request, and this process's wait (in a process whose
// waits have run before) looks for a caption other than the one before.
void MeasureRetitles() {
    using namespace AolAutomation;
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string command = std::string("\"") + path + "\" --maker";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION maker{};
    if (::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                         &maker) == FALSE) {
        std::printf("retitles: the maker did not start\n");
        return;
    }
    HWND window = nullptr;
    for (int tries = 0; tries < 5000 && (window = ::FindWindowA(kTitledClass, nullptr)) == nullptr; ++tries)
        ::Sleep(1);
    const WindowHandle handle = static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
    auto caption = [&] {
        char text[64] = {};
        Win().GetWindowTextA(handle, text);
        return std::string(text);
    };
    std::vector<double> reactions;
    int missed = 0;
    for (int i = 0; i < kRetitles && window != nullptr; ++i) {
        const std::string before = caption();
        ::PostMessageA(::FindWindowA(kMakerClass, nullptr), kRetitleLater,
                       static_cast<WPARAM>(10 + (i * 293) % 891), 0);
        std::string now;
        const bool seen = WaitUntil([&] {
            DeliverMessages();
            now = caption();
            return now != before;
        });
        const long long seenAt = Counter();
        if (!seen) {
            ++missed;
            continue;
        }
        reactions.push_back(CounterSeconds(seenAt - std::atoll(now.c_str())) * 1000.0);
    }
    ::PostMessageA(::FindWindowA(kMakerClass, nullptr), WM_CLOSE, 0, 0);
    ::WaitForSingleObject(maker.hProcess, 10000);
    ::CloseHandle(maker.hThread);
    ::CloseHandle(maker.hProcess);
    if (reactions.empty()) {
        std::printf("retitles: no change seen\n");
        return;
    }
    std::sort(reactions.begin(), reactions.end());
    std::printf("%-48s median %6.3f ms   9 in 10 within %6.3f ms   worst %6.3f ms   (%zu seen, %d missed)\n",
                "a caption another process changes, seen after", reactions[reactions.size() / 2],
                reactions[reactions.size() * 9 / 10], reactions.back(), reactions.size(), missed);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace AolAutomation;
    if (argc == 3 && std::strcmp(argv[1], "--show") == 0) return ShowWindows(std::atoi(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "--maker") == 0) return Maker();
    if (argc == 2 && std::strcmp(argv[1], "--first-wait") == 0) return FirstWait();
    if (argc == 2 && std::strcmp(argv[1], "--first-waits-only") == 0) {
        MeasureFirstWaits();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--retitles-only") == 0) {
        Win32::Win32WindowSystem win;
        ScopedWindowSystem guard(win);
        MeasureRetitles();
        return 0;
    }
    Server server;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--server-stat") == 0) server.statPath = argv[i + 1];
        if (std::strcmp(argv[i], "--ticks-per-second") == 0) server.ticksPerSecond = std::atof(argv[i + 1]);
    }
    Win32::Win32WindowSystem win;
    ScopedWindowSystem guard(win);
    // Two yardsticks: what the prefix costs with this program asleep (Wine's helper processes start with
    // the program, hence the wait before), and what waking a hundred times a second costs by itself.
    ::Sleep(5000);
    Measure(server, "Sleep, 10 s (the floor)", [] { ::Sleep(10000); });
    Measure(server, "Sleep(10), 500 times (waking alone)", [] {
        for (int i = 0; i < 500; ++i)
            ::Sleep(10);
    });
    // Pause starts at the clock rounded to the second; after this one, each Pause(1) lasts a whole second.
    Pause(1);
    Measure(server, "Pause(1), 20 times", [] {
        for (int i = 0; i < 20; ++i)
            Pause(1);
    });
    SetWaitLimitSeconds(3);
    Measure(server, "a window that never comes, 3 s limit, 5 times", [] {
        for (int i = 0; i < 5; ++i) {
            WaitUntil([] {
                DeliverMessages();
                return Win().FindWindowA("AolNeverMade", std::nullopt) != 0;
            });
        }
    });
    MeasureReaction();
    MeasureFirstWaits();
    MeasureRetitles();
    return 0;
}
