// What the library's waits cost the processor on the real window system: Pause(1), and a wait for a
// window that never comes bounded by a 3-second limit. Prints this process's processor time against the
// wall time and, given the wine server's /proc stat file (bench/wine_wait_cost.sh passes it), the server's
// beside it: under Wine every look at the message queue is a request to that server. Asserts nothing.
// Usage: aol_wait_cost.exe [--server-stat PATH] [--ticks-per-second N]

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
    using namespace AolAutomation;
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
    return 0;
}
