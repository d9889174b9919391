// fakeclient.exe: the client double in a process of its own, for tests that cross a process boundary.
//   fakeclient.exe <reply window> <test process id>
// Tells the reply window that it is up, answers requests on its control window, and ends when asked to or
// when the test process ends.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#undef CreateWindow
#undef SetWindowText

#include <cstdlib>

#include "fakeclient/win32/client_side.h"
#include "fakeclient/win32/control_channel.h"
#include "fakeclient/win32/kernel_object.h"
#include "fakeclient/win32/remote_server.h"
#include "fakeclient/win32/wire.h"

int main(int argc, char** argv) {
    using namespace AolAutomation::FakeClient;
    if (argc != 3) return 2;
    const auto replyTo = static_cast<AolAutomation::WindowHandle>(std::strtoul(argv[1], nullptr, 10));
    const auto testProcessId = static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10));
    const UniqueKernelObject testProcess(::OpenProcess(SYNCHRONIZE, FALSE, testProcessId));
    if (!testProcess) return 3;

    int status = 0;
    {
        ClientSide side;
        ControlWindow control([&side](std::uint32_t command, const std::string& payload) {
            return Serve(side, command, payload);
        });
        if (SendReply(replyTo, control.Handle(), static_cast<std::uint32_t>(Wire::Command::Ready), {},
                      30000)) {
            side.Host().RunMessageLoop(testProcess.get());
        } else {
            status = 4;
        }
    }
    return status;
}
