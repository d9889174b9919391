// aolctl against the simulated client, in this process on a virtual clock, in the state the switches ask.

#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "apps/aolctl/client_state.h"
#include "apps/aolctl/client_watch.h"
#include "apps/aolctl/command_line.h"
#include "apps/aolctl/program.h"
#include "apps/aolctl/routine_table.h"
#include "apps/aolctl/text_sinks.h"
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
            AolCtl::ReportFailure(out, err, line.session.json, *error);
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
    if (line.showClient && client) {
        watch.emplace(desktop, *client, [&client](WindowHandle room) {
            std::vector<std::string> speakers;
            for (const FakeClient::RoomLine& said : client->Chat().RoomLinesFrom(room))
                speakers.push_back(said.speaker);
            return speakers;
        });
    }
    TracingWindowSystem tracer(desktop);
    tracer.SetRecordClockAndDelivery(false);
    // The trace streams to its sink; a long run keeps none of it.
    tracer.SetKept(0);
    tracer.SetSink([&err](const std::string& call) { err.Write("[trace] " + call + "\n"); });
    std::optional<ScopedWindowSystem> tracing;
    if (line.trace) tracing.emplace(tracer);

    SimulatedHost callHost(desktop, watch ? &*watch : nullptr);
    AolCtl::Session session(AolCtl::Routines(), line.session, callHost, out, err);
    return AolCtl::RunCalls(session, line, out, err);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe is a failed write, said on standard error, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    AolCtl::FileSink out(stdout), err(stderr);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return AolCtl::RunProgram(args, true, out, err,
                              [&](const AolCtl::CommandLine& line) { return Run(line, out, err); });
}
