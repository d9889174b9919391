// Prints measured facts of the Win32 layer this runs on (Wine or Windows):
// code pages, process start, SendMessage round trips, the cost of a 1 ms
// MsgWaitForMultipleObjects pump and SMTO_ABORTIFHUNG against a busy peer.
// A measurement tool, not a test: it asserts nothing.
#include "peer_process.h"
#include "probe_common.h"
#include "thread_window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double CpuMs(HANDLE proc) {
    FILETIME c, e, k, u;
    GetProcessTimes(proc, &c, &e, &k, &u);
    auto ticks = [](FILETIME f) {
        return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
    };
    return static_cast<double>(ticks(k) + ticks(u)) / 10000.0;
}

void PrintPlatform() {
    const char* wine = probe::WineVersion();
    std::printf("platform: %s%s, ACP %u, OEMCP %u, LCID 0x%04lx\n", wine ? "wine " : "windows",
                wine ? wine : "", GetACP(), GetOEMCP(), static_cast<unsigned long>(GetUserDefaultLCID()));
}

void MeasureProcessStart() {
    const int n = 5;
    double noop = 0;
    for (int i = 0; i < n; ++i) {
        std::string cmd = probe::SiblingCommand("probe_peer.exe", "--noop");
        STARTUPINFOA si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        auto t0 = Clock::now();
        if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            return;
        WaitForSingleObject(pi.hProcess, INFINITE);
        noop += MsSince(t0);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    double window = 0;
    for (int i = 0; i < n; ++i) {
        auto t0 = Clock::now();
        probe::PeerProcess peer;
        window += MsSince(t0);
    }
    std::printf("process start (CreateProcess to exit, no window): %.1f ms mean of %d\n", noop / n, n);
    std::printf("process start (CreateProcess to window found): %.1f ms mean of %d\n", window / n, n);
}

template <class F>
double MicrosPerCall(int n, F f) {
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i)
        f();
    return MsSince(t0) * 1000.0 / n;
}

void MeasureSendMessage() {
    const int n = 5000;
    HWND local = CreateWindowExA(0, probe::PlainClass(), "local", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    probe::ThreadWindow other("thread");
    probe::PeerProcess peer;
    char buf[64];
    auto get = [&buf](HWND h) {
        return [h, &buf] { SendMessageA(h, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)); };
    };
    std::printf("WM_GETTEXT round trip: same thread %.2f us, other thread %.2f us, other process %.2f us\n",
                MicrosPerCall(n, get(local)), MicrosPerCall(n, get(other.hwnd())),
                MicrosPerCall(n, get(peer.hwnd())));
    DestroyWindow(local);
}

void MeasurePump(double seconds) {
    HANDLE self = GetCurrentProcess();
    double cpu0 = CpuMs(self);
    auto t0 = Clock::now();
    long waits = 0;
    MSG msg;
    while (MsSince(t0) < seconds * 1000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        ++waits;
    }
    double wall = MsSince(t0);
    double cpu = CpuMs(self) - cpu0;
    std::printf(
        "1 ms MsgWait pump: %ld waits in %.0f ms (%.3f ms each), process CPU %.1f ms = %.1f%% of one core\n",
        waits, wall, wall / waits, cpu, 100.0 * cpu / wall);
}

void MeasureAbortIfHung() {
    probe::PeerProcess peer;
    if (!peer.error().empty()) return;
    DWORD_PTR r = 0;
    auto t0 = Clock::now();
    // Make the peer stop pumping for 8 s; this first call waits its own timeout.
    LRESULT ok = SendMessageTimeoutA(peer.hwnd(), probe::kMsgBusy, 8000, 0, SMTO_ABORTIFHUNG, 1000, &r);
    std::printf("SMTO_ABORTIFHUNG, peer busy for 0 s: returned %ld after %.0f ms (error %lu)\n",
                static_cast<long>(ok), MsSince(t0), GetLastError());
    Sleep(5500);
    auto t1 = Clock::now();
    ok = SendMessageTimeoutA(peer.hwnd(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &r);
    std::printf(
        "SMTO_ABORTIFHUNG, peer busy for 6.5 s: returned %ld after %.0f ms (error %lu), IsHungAppWindow %d\n",
        static_cast<long>(ok), MsSince(t1), GetLastError(), IsHungAppWindow(peer.hwnd()));
}

}  // namespace

// probe_measure.exe            everything
// probe_measure.exe pump SECS   only the 1 ms pump (to watch wineserver's CPU from outside)
int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc == 3 && std::string(argv[1]) == "pump") {
        MeasurePump(std::atof(argv[2]));
        return 0;
    }
    PrintPlatform();
    MeasureProcessStart();
    MeasureSendMessage();
    MeasurePump(2.0);
    MeasureAbortIfHung();
    return 0;
}
