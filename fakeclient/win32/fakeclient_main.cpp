// fakeclient.exe: the client double in a process of its own.
//   fakeclient.exe                                  the simulated client on its own, to try by hand
//   fakeclient.exe --snapshot FILE                  a client captured by aolinspect --save, played back
//   fakeclient.exe <reply window> <test process id>  driven by a test that crosses a process boundary
//   fakeclient.exe --version (or -V)                the project's version
// Driven, it tells the reply window that it is up, answers requests on its control window, and ends when
// asked to or when the test process ends. Other arguments print the usage and exit 2.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#undef CreateWindow
#undef SetWindowText

#include <cstdio>
#include <optional>
#include <string_view>

#include "fakeclient/channel/wire.h"
#include "fakeclient/win32/client_side.h"
#include "fakeclient/win32/control_channel.h"
#include "fakeclient/win32/kernel_object.h"
#include "fakeclient/win32/remote_server.h"
#include "fakeclient/win32/snapshot_standalone.h"
#include "fakeclient/win32/standalone_client.h"
#include "version.h"

namespace {

constexpr const char* kUsage =
    "usage: fakeclient.exe                                  the simulated client on its own: its frame, the\n"
    "                                                       chat room \"Town Square\" where Ann and Bob "
    "chat,\n"
    "                                                       the room's lines printed here; close it to end\n"
    "       fakeclient.exe --snapshot FILE                  a static client played from a snapshot saved\n"
    "                                                       by aolinspect --save: its windows, lists, texts\n"
    "                                                       and member names as captured; it reacts to\n"
    "                                                       nothing else; close it to end\n"
    "       fakeclient.exe <reply window> <test process id>  driven by a test (the handle and the id in\n"
    "                                                       decimal)\n";

// A whole argument in decimal that fits 32 bits, else nothing.
std::optional<std::uint32_t> Decimal(std::string_view text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

int ServeTest(AolAutomation::WindowHandle replyTo, DWORD testProcessId) {
    using namespace AolAutomation::FakeClient;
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

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--version" || std::string_view(argv[1]) == "-V")) {
        std::fputs("fakeclient.exe " AOLAUTOMATION_VERSION_STRING "\n", stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc == 1) return AolAutomation::FakeClient::RunStandaloneClient(::GetTickCount());
    if (argc == 3 && std::string_view(argv[1]) == "--snapshot")
        return AolAutomation::FakeClient::RunSnapshotClient(argv[2]);
    const auto replyTo = argc == 3 ? Decimal(argv[1]) : std::nullopt;
    const auto testProcessId = argc == 3 ? Decimal(argv[2]) : std::nullopt;
    if (!replyTo || !testProcessId) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return ServeTest(*replyTo, *testProcessId);
}
