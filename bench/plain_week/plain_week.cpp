// The plain line view with idle on over a simulated week, on the virtual clock: prints the heap in use
// and the resident set at every simulated hour (to standard error), so a record that grows with every
// announcement shows as a rising column. Usage: aol_plain_week [hours] [kept] (168 by default); with
// `kept`, the simulated desktop and the double keep that many of each window's latest messages in their
// records (64 by default), so the program's own memory shows apart from what they record of it.

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "apps/aolidle/plain_view.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace {

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace AolAutomation;
    const int hours = argc > 1 ? std::atoi(argv[1]) : 168;
    // Standard input: a pipe that stays open and says nothing; standard output (every room line) goes.
    int input[2];
    if (pipe(input) != 0) return 2;
    dup2(input[0], STDIN_FILENO);
    if (std::FILE* sink = std::fopen("/dev/null", "w")) dup2(fileno(sink), STDOUT_FILENO);

    Sim::SimWindowSystem desktop(Sim::ClockMode::Virtual);
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    if (argc > 2) {
        const auto kept = static_cast<std::size_t>(std::atol(argv[2]));
        desktop.Windows().SetReceivedKept(kept);
        client.SetMessagesKept(kept);
    }
    std::fprintf(stderr, "%8s %14s %10s %12s\n", "hour", "heap_kB", "rss_kB", "room_lines");
    // The room the view opens, and every line that reaches it.
    std::size_t lines = 0;
    client.Chat().SetTranscriptListener([&](WindowHandle, const std::string&) { ++lines; });
    int hour = 0;
    // Idle goes on as a user turns it on: a click on the window's Start button.
    auto clickStart = [&] {
        const WindowHandle form = desktop.FindWindowA(std::string("AolIdleForm"), std::nullopt);
        const WindowHandle start = desktop.FindWindowExA(form, 0, std::nullopt, std::string("Start"));
        if (form == 0 || start == 0) return false;
        desktop.PostMessageA(start, WM_LBUTTONDOWN, 0, 0);
        desktop.PostMessageA(start, WM_LBUTTONUP, 0, 0);
        return true;
    };
    std::function<void()> report = [&] {
        if (hour == 0 && !clickStart()) {
            std::fprintf(stderr, "no Start button on the desktop\n");
            std::_Exit(1);
        }
        // In use: what the heap's arenas hold plus the blocks mapped on their own, so a big block shows.
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(stderr, "%8d %14.1f %10ld %12zu\n", hour,
                     static_cast<double>(heap.uordblks + heap.hblkhd) / 1024, ResidentKilobytes(), lines);
        if (hour >= hours) std::_Exit(0);
        ++hour;
        desktop.Clock().ScheduleAfter(3600, report);
    };
    desktop.Clock().ScheduleAfter(5, report);
    AolIdle::PlainOptions options;
    return AolIdle::RunPlain(options, desktop, &client);
}
