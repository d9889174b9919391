// fakeclient.exe: the client double in a process of its own.
//   fakeclient.exe [SWITCHES]                       the simulated client on its own, to try by hand, in the
//                                                   state aolctl's scenario switches set up on Linux
//   fakeclient.exe --snapshot FILE                  a client captured by aolinspect --save, played back
//   fakeclient.exe <reply window> <test process id>  driven by a test that crosses a process boundary
//   fakeclient.exe --version (or -V)                the project's version
// Driven, it tells the reply window that it is up, answers requests on its control window, and ends when
// asked to or when the test process ends. --help prints the usage; other arguments say in one line what
// is wrong and exit 2.

#include "platform/win32/windows_sdk.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/aolctl/client_state.h"
#include "apps/aolctl/client_switches.h"
#include "fakeclient/channel/wire.h"
#include "fakeclient/win32/client_side.h"
#include "fakeclient/win32/control_channel.h"
#include "fakeclient/win32/kernel_object.h"
#include "fakeclient/win32/remote_server.h"
#include "fakeclient/win32/snapshot_standalone.h"
#include "fakeclient/win32/standalone_client.h"
#include "version.h"

namespace {

std::string UsageText() {
    return "usage: fakeclient.exe [SWITCHES]                       the simulated client on its own: its "
           "frame,\n"
           "                                                       signed on as Idler, and what the "
           "switches\n"
           "                                                       open (by default the chat room \"Town\n"
           "                                                       Square\", where Ann and Bob chat); the "
           "room's\n"
           "                                                       lines printed here; close it to end\n"
           "       fakeclient.exe --snapshot FILE                  a static client played from a snapshot "
           "saved\n"
           "                                                       by aolinspect --save: its windows, lists, "
           "texts\n"
           "                                                       and member names as captured; it reacts "
           "to\n"
           "                                                       nothing else; close it to end\n"
           "       fakeclient.exe <reply window> <test process id>  driven by a test (the handle and the id "
           "in\n"
           "                                                       decimal)\n"
           "       fakeclient.exe --help, -h                       this text\n"
           "       fakeclient.exe --version, -V                    the project's version\n"
           "\n"
           "The switches, as aolctl takes them on Linux:\n" +
           AolCtl::OptionsText(AolCtl::StateSwitchRows());
}

int UsageError(const std::string& what) {
    std::fprintf(stderr, "fakeclient: %s; try --help\n", what.c_str());
    return 2;
}

// What the switches opened, as the program says it when it is up.
std::string StateText(const AolCtl::ClientState& state) {
    std::string text =
        state.room ? "chat room \"Town Square\" open with Idler, Ann and Bob" : "no chat room open";
    for (const std::string& member : state.members)
        text += ", " + member;
    if (state.im) text += "; an instant message from Bob open";
    if (state.mailbox) text += "; the mailbox open";
    return text;
}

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
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            const std::string usage = UsageText();
            return std::fputs(usage.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
        }
    }
    if (args.size() == 2 && args[0] == "--snapshot")
        return AolAutomation::FakeClient::RunSnapshotClient(argv[2]);
    if (args.size() == 2 && args[0].rfind("--", 0) != 0) {
        const auto replyTo = Decimal(args[0]);
        const auto testProcessId = Decimal(args[1]);
        if (!replyTo || !testProcessId)
            return UsageError("a test gives the reply window and its process id in decimal, not \"" +
                              args[0] + "\" and \"" + args[1] + "\"");
        return ServeTest(*replyTo, *testProcessId);
    }
    AolCtl::ClientState state;
    for (std::size_t at = 0; at < args.size();) {
        if (args[at] == "--snapshot")
            return UsageError(args.size() == 1 ? "--snapshot needs a file"
                                               : "--snapshot plays the file as it was saved: it takes no "
                                                 "switch that sets the client up");
        std::string error;
        const std::size_t took = AolCtl::TakeStateSwitch(args, at, state, error);
        if (!error.empty()) return UsageError(error);
        if (took == 0) return UsageError("unknown option " + args[at]);
        at += took;
    }
    return AolAutomation::FakeClient::RunStandaloneClient(
        ::GetTickCount(),
        [&state](AolAutomation::FakeClient::ClientModel& model) {
            return AolCtl::ApplyClientState(model, state);
        },
        StateText(state));
}
