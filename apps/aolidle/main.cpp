// The idle announcer against the built-in simulated client: in a terminal window of its own when standard
// input and output are a terminal, otherwise (or with --plain) as a plain line-by-line view.

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "apps/aolidle/plain_view.h"
#include "apps/aolidle/standard_output.h"
#include "apps/program_version.h"
#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "fakeclient/model/snapshot_client.h"
#include "fakeclient/model/snapshot_json.h"
#include "fakeclient/sim/sim_client_host.h"
#if AOL_HAVE_TUI
#include "apps/aolidle/terminal_view.h"
#include "platform/tui/terminal_check.h"
#endif

namespace {

std::string Usage() {
    std::string text =
        "usage: aolidle [--get-it-at ADDRESS] [--no-room] [--snapshot FILE] [--plain] [--raw] [--trace] "
        "[--help]\n" +
        AolIdle::OptionsText() +
        "  --no-room            start with no chat room open in the simulated client\n"
        "  --snapshot FILE      instead of the simulated client, a static client played from a\n"
        "                       snapshot (aolinspect --save FILE), in the plain view: its windows,\n"
        "                       lists and texts as captured; it reacts to nothing else, so the\n"
        "                       lines the window posts reach no room and none are shown\n"
        "  --plain              a plain line-by-line view (commands on standard input); the\n"
        "                       default when standard input or output is not a terminal\n"
        "  --raw                in the plain view, room lines as posted, markup and all (a room\n"
        "                       line of several lines gives several [room] lines)\n"
        "  --trace              print every window-system call the program makes, on standard\n"
        "                       error (redirect it to a file when the window is in this terminal)\n"
        "\n"
        "Exit status: 0 when the window ended as asked; 1 when standard output could not be\n"
        "written, or when the plain view was given a command it does not know; 2 for a wrong option.\n";
#if AOL_HAVE_TUI
    text +=
        "\n"
        "In the terminal window: Tab and Shift-Tab move the focus, Enter or Space presses the\n"
        "focused button, typing edits the reason (Enter starts a new line), the mouse presses\n"
        "buttons and places the caret, Page Up and Page Down scroll the chat room, and Ctrl-C\n"
        "(or closing the terminal) asks the window to close.\n";
#endif
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace AolAutomation;
    std::vector<std::string_view> rest;
    AolIdle::PlainOptions options;
    if (argc > 1 && AolPrograms::IsVersionOption(argv[1])) {
        AolIdle::StandardOutput out;
        out.Write(AolPrograms::VersionLine("aolidle"));
        return out.Failed() ? out.Report() : 0;
    }
    bool trace = false;
    bool plain = false;
    std::optional<std::string> snapshotFile;
    std::string mistake;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--snapshot" && i + 1 == argc)
            mistake = "--snapshot needs a file";
        else if (arg == "--snapshot")
            snapshotFile = argv[++i];
        else if (arg == "--no-room")
            options.openRoom = false;
        else if (arg == "--trace")
            trace = true;
        else if (arg == "--plain")
            plain = true;
        else if (arg == "--raw")
            options.raw = true;
        else
            rest.push_back(arg);
    }
    const AolIdle::CommandLine command = AolIdle::ParseOptions(rest);
    if (mistake.empty()) mistake = command.error;
    // A snapshot is played as it was saved: a switch that sets the simulated client up has nothing to set.
    if (mistake.empty() && snapshotFile && !options.openRoom)
        mistake = "--snapshot plays the file as it was saved: it takes no --no-room";
    if (command.help) {
        AolIdle::StandardOutput out;
        out.Write(Usage());
        if (out.Failed()) return out.Report();
        return 0;
    }
    if (!mistake.empty()) {
        std::cerr << "aolidle: " << mistake << "; try --help\n";
        return 2;
    }
    options.settings = command.settings;
    std::optional<FakeClient::ClientSnapshot> snapshot;
    if (snapshotFile) {
        auto read = FakeClient::ReadSnapshotFile(*snapshotFile);
        if (const std::string* error = std::get_if<std::string>(&read)) {
            std::cerr << "aolidle: " << *error << "\n";
            return 2;
        }
        snapshot = std::move(std::get<FakeClient::ClientSnapshot>(read));
    }

    Sim::SimWindowSystem desktop(Sim::ClockMode::Real);
    TracingWindowSystem tracer(desktop);
    tracer.SetRecordClockAndDelivery(false);
    // The trace streams to its sink; a long run keeps none of it.
    tracer.SetKept(0);
    tracer.SetSink([](const std::string& line) { std::cerr << "[trace] " << line << "\n"; });
    ScopedWindowSystem guard(trace ? static_cast<WindowSystem&>(tracer) : desktop);
    FakeClient::SimClientHost host(desktop);
    if (snapshot) {
        FakeClient::SnapshotClient played(host, *snapshot);
        return AolIdle::RunPlain(options, desktop, nullptr);
    }
    FakeClient::ClientModel client(host);
#if AOL_HAVE_TUI
    if (!plain && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        if (const auto unusable = AolIdle::Tui::TerminalUnusable()) {
            std::cerr << "aolidle: " << *unusable << "; showing the plain line view instead\n";
        } else {
            AolIdle::TerminalOptions terminal;
            terminal.settings = options.settings;
            terminal.openRoom = options.openRoom;
            terminal.chatterSeed =
                static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
            return AolIdle::RunTerminalView(terminal, desktop, host, client);
        }
    }
#else
    (void)plain;
#endif
    return AolIdle::RunPlain(options, desktop, &client);
}
