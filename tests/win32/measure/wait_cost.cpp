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
    std::printf("%-56s wall %.3f s  processor %.3f s  = %.1f %% of a core\n", what, wall, cpu,
                wall > 0 ? 100.0 * cpu / wall : 0.0);
}

}  // namespace

int main() {
    using namespace AolAutomation;
    Win32::Win32WindowSystem win;
    ScopedWindowSystem guard(win);
    // Pause starts at the clock rounded to the second; after this one, each Pause(1) lasts a whole second.
    Pause(1);
    Measure("Pause(1), five times", [] {
        for (int i = 0; i < 5; ++i)
            Pause(1);
    });
    SetWaitLimitSeconds(3);
    Measure("WaitUntil a window that never comes, 3 s limit, twice", [] {
        for (int i = 0; i < 2; ++i) {
            WaitUntil([] {
                DeliverMessages();
                return Win().FindWindowA("AolNeverMade", std::nullopt) != 0;
            });
        }
    });
    return 0;
}
