// The greeter as a program. On Windows it watches the real client's open chat room until it is stopped;
// elsewhere it shows itself at work on the simulated desktop: members come into a simulated room for a
// minute of virtual time, and the room's lines are printed.

#include <cstdio>
#include <string>

#include <AolAutomation/client/ansi_text.h>
#include <AolAutomation/client/backend.h>
#include "greeter.h"

#ifdef _WIN32
#include <AolAutomation/platform/win32/win32_window_system.h>

int main() {
    AolAutomation::Win32::Win32WindowSystem windows;
    if (!windows.Complete()) {
        std::fprintf(stderr, "greeter: the window system's functions were not all found\n");
        return 1;
    }
    AolAutomation::ScopedWindowSystem guard(windows);
    std::puts("greeter: greeting whoever enters the open chat room; Ctrl-C ends");
    Greeter::Watch(2, 0);
}

#else
#include <AolAutomation/fakeclient/model/client_model.h>
#include <AolAutomation/fakeclient/sim/sim_client_host.h>
#include <AolAutomation/platform/sim/sim_window_system.h>

int main() {
    namespace FC = AolAutomation::FakeClient;
    AolAutomation::Sim::SimWindowSystem desktop;
    AolAutomation::ScopedWindowSystem guard(desktop);
    FC::SimClientHost host(desktop);
    FC::ClientModel client(host);
    client.ShowWelcome("Greeter");
    const AolAutomation::WindowHandle room = client.OpenRoom("Town Square", {"Greeter", "Ann", "Bob"});
    const char* arrivals[] = {"Cy", "Dee", "Eve"};
    double at = 7;
    for (const char* name : arrivals) {
        host.After(at, [&client, room, name] { client.Chat().MemberEnters(room, FC::Member(name)); });
        at += 13;
    }
    const int greeted = Greeter::Watch(2, 30);
    for (const std::string& line : client.Transcript(room))
        std::printf("Town Square: %s\n", line.c_str());
    std::printf("greeter: %d greeted\n", greeted);
}
#endif
