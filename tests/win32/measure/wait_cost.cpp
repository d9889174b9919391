// What the library's waits cost the processor on the real window system: Pause(1), and a wait for a
// window that never comes bounded by a 3-second limit. Prints this process's processor time against the
// wall time; asserts nothing.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "client/backend.h"
#include "client/pause.h"
#include "client/wait.h"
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

void Measure(const char* what, const std::function<void()>& wait) {
    const double cpuBefore = ProcessorSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    wait();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double cpu = ProcessorSeconds() - cpuBefore;
    std::printf("%-40s wall %.3f s  processor %.3f s  = %.1f %% of a core\n", what, wall, cpu,
                wall > 0 ? 100.0 * cpu / wall : 0.0);
}

}  // namespace

int main() {
    using namespace AolAutomation;
    Win32::Win32WindowSystem win;
    ScopedWindowSystem guard(win);
    Pause(0);  // the first calls load what they need; not measured
    for (int round = 0; round < 3; ++round) {
        Measure("Pause(1)", [] { Pause(1); });
        SetWaitLimitSeconds(3);
        Measure("WaitUntil, window never comes, limit 3 s", [] {
            WaitUntil([] {
                DeliverMessages();
                return Win().FindWindowA("AolNeverMade", std::nullopt) != 0;
            });
        });
    }
    return 0;
}
