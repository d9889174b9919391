// The first program: says hello in the open chat room and saves who is there to members.txt. On Windows it
// installs the real window system and so drives the real client; elsewhere nothing is installed, the
// library sees a desktop with no windows, and the program says that no room is open.

#include <cstdio>

#include <AolAutomation/AolAutomation.h>

#include "hello_room.h"

#ifdef _WIN32
#include <AolAutomation/platform/win32/win32_window_system.h>
#endif

int main() {
#ifdef _WIN32
    AolAutomation::Win32::Win32WindowSystem windows;
    if (!windows.Complete()) {
        std::fprintf(stderr, "hello: the window system's functions were not all found\n");
        return 1;
    }
    AolAutomation::ScopedWindowSystem slot(windows);
#endif
    if (!HelloRoom::SayInRoom(u"Hello, room!")) {
        std::puts("hello: no chat room is open");
        return 1;
    }
    // Members.txt lands in the working folder through the platform's desktop layer.
    const int saved = HelloRoom::SaveMembers(u"members.txt");
    std::printf("hello: said hello; %d members saved to members.txt\n", saved);
}
