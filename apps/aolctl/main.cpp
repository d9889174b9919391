// aolctl against the simulated client, in this process on a virtual clock, in the state the switches ask.

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "apps/aolctl/client_state.h"
#include "apps/aolctl/client_watch.h"
#include "apps/aolctl/command_line.h"
#include "apps/aolctl/reference.h"
#include "apps/aolctl/routine_table.h"
#include "apps/aolctl/text_sinks.h"
#include "apps/program_version.h"
#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "desktop/desktop_backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/room_chatter.h"
#include "fakeclient/model/snapshot_client.h"
#include "fakeclient/model/snapshot_json.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/posix/posix_desktop_system.h"
#include "platform/sim/sim_window_system.h"

namespace {

using namespace AolAutomation;

class SimulatedHost final : public AolCtl::CallHost {
  public:
    SimulatedHost(Sim::SimWindowSystem& desktop, AolCtl::ClientWatch* watch)
        : desktop_(desktop), watch_(watch) {}
    double SteadySeconds() override { return desktop_.Clock().SteadyNow(); }
    void Wait(double seconds) override { desktop_.RunFor(seconds); }
    bool ShowsClient() override { return watch_ != nullptr; }
    std::vector<std::string> TakeClientLines() override {
        // What the client does on its next turn belongs to the call that caused it.
        desktop_.DeliverPendingMessages();
        return watch_ != nullptr ? watch_->Changes() : std::vector<std::string>{};
    }

  private:
    Sim::SimWindowSystem& desktop_;
    AolCtl::ClientWatch* watch_;
};

int Run(const AolCtl::CommandLine& line, AolCtl::TextSink& out, AolCtl::TextSink& err) {
    std::optional<FakeClient::ClientSnapshot> snapshot;
    if (!line.snapshot.empty()) {
        auto read = FakeClient::ReadSnapshotFile(line.snapshot);
        if (const std::string* error = std::get_if<std::string>(&read)) {
            err.Write("aolctl: " + *error + "\n");
            return AolCtl::kExitUsage;
        }
        snapshot = std::move(std::get<FakeClient::ClientSnapshot>(read));
    }
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    Posix::PosixDesktopSystem files;
    ScopedDesktopSystem filesGuard(files);
    FakeClient::SimClientHost host(desktop);
    std::optional<FakeClient::ClientModel> client;
    std::optional<FakeClient::SnapshotClient> played;
    // Ann and Bob say something now and then, the same remarks at the same times on every run.
    std::optional<FakeClient::RoomChatter> chatter;
    if (snapshot) {
        played.emplace(host, *snapshot);
    } else {
        client.emplace(host);
        const WindowHandle room = AolCtl::ApplyClientState(*client, line.state);
        if (room != 0) {
            chatter.emplace(
                *client, host, room, std::vector<std::string>{"Ann", "Bob"},
                FakeClient::RoomChatter::Options{.minGapSeconds = 20, .maxGapSeconds = 40, .seed = 1});
            chatter->Start();
        }
    }
    desktop.DeliverPendingMessages();

    std::optional<AolCtl::ClientWatch> watch;
    if (line.showClient && client) watch.emplace(desktop, *client);
    TracingWindowSystem tracer(desktop);
    tracer.SetRecordClockAndDelivery(false);
    tracer.SetSink([&err](const std::string& call) { err.Write("[trace] " + call + "\n"); });
    std::optional<ScopedWindowSystem> tracing;
    if (line.trace) tracing.emplace(tracer);

    SimulatedHost callHost(desktop, watch ? &*watch : nullptr);
    AolCtl::Session session(AolCtl::Routines(), line.session, callHost, out, err);
    if (line.mode != AolCtl::CommandLine::Mode::Script) return session.RunCommand(line.words);
    if (line.script == "-") return session.RunScript(std::cin);
    std::ifstream script(line.script, std::ios::binary);
    if (!script) {
        err.Write("aolctl: cannot read the script " + line.script + "\n");
        return AolCtl::kExitUsage;
    }
    return session.RunScript(script);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe is a failed write, said on standard error, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    AolCtl::FileSink out(stdout), err(stderr);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && AolPrograms::IsVersionOption(args[0]))
        return out.Write(AolPrograms::VersionLine("aolctl")) ? AolCtl::kExitRan : AolCtl::kExitEmpty;
    const AolCtl::CommandLine line = AolCtl::ParseCommandLine(args, true);
    if (!line.error.empty()) {
        err.Write("aolctl: " + line.error + "\n" + AolCtl::UsageText(true));
        return AolCtl::kExitUsage;
    }
    std::optional<std::string> text;
    if (line.mode == AolCtl::CommandLine::Mode::Help) text = AolCtl::UsageText(true);
    if (line.mode == AolCtl::CommandLine::Mode::List) text = AolCtl::ListText(AolCtl::Routines());
    if (line.mode == AolCtl::CommandLine::Mode::Markdown) text = AolCtl::MarkdownText(AolCtl::Routines());
    if (text) {
        if (out.Write(*text)) return AolCtl::kExitRan;
        err.Write("aolctl: could not write the output\n");
        return AolCtl::kExitEmpty;
    }
    return Run(line, out, err);
}
