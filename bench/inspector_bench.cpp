// The inspector and the snapshot player over many sibling windows, on the simulated desktop: a document of
// N "AOL Child" windows under the MDI area read, played, inspected, and captured and saved again; each step
// should grow in step with N. And the save's peak memory for the most windows a snapshot holds, each with
// a caption of the longest length the capture takes, from a client that claims them without keeping them.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "apps/aolinspect/capture.h"
#include "apps/aolinspect/inspect.h"
#include "apps/aolinspect/save_snapshot.h"
#include "client/backend.h"
#include "client/text_buffer.h"
#include "fakeclient/model/snapshot_client.h"
#include "fakeclient/model/snapshot_json.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"
#include "tests/support/forwarding_window_system.h"
#include "tests/support/long_captions_window_system.h"

namespace AolAutomation {
namespace {

using FakeClient::ClientSnapshot;
using FakeClient::SnapshotWindow;

// The frame, its MDI area and `siblings` children under it, handles ascending as the desktop gives them.
ClientSnapshot Siblings(std::int64_t siblings) {
    SnapshotWindow mdi;
    mdi.handle = 0x1001;
    mdi.className = "MDIClient";
    for (std::int64_t i = 0; i < siblings; ++i) {
        SnapshotWindow child;
        child.handle = static_cast<std::uint32_t>(0x1002 + i);
        child.className = "AOL Child";
        child.caption = "Window " + std::to_string(i);
        mdi.children.push_back(std::move(child));
    }
    SnapshotWindow frame;
    frame.handle = 0x1000;
    frame.className = "AOL Frame25";
    frame.caption = "America Online";
    frame.children.push_back(std::move(mdi));
    ClientSnapshot snapshot;
    snapshot.frame = std::move(frame);
    return snapshot;
}

// A played snapshot on a desktop of its own, installed for as long as it lives.
struct Played {
    explicit Played(const ClientSnapshot& snapshot) : client(host, snapshot) {}
    Sim::SimWindowSystem desktop;
    FakeClient::SimClientHost host{desktop};
    FakeClient::SnapshotClient client;
    ScopedWindowSystem guard{desktop};
};

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(5000)->Arg(19998)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void BM_SnapshotRead(benchmark::State& state) {
    const std::string document = FakeClient::SnapshotJson(Siblings(state.range(0)));
    for (auto _ : state) {
        auto read = FakeClient::ReadSnapshotJson(document);
        if (!std::holds_alternative<ClientSnapshot>(read)) state.SkipWithError("the document was refused");
        benchmark::DoNotOptimize(read);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SnapshotRead)->Apply(Sizes);

void BM_SnapshotPlay(benchmark::State& state) {
    const ClientSnapshot snapshot = Siblings(state.range(0));
    for (auto _ : state) {
        Played played(snapshot);
        benchmark::DoNotOptimize(played.client.Frame());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SnapshotPlay)->Apply(Sizes);

void BM_InspectPlayed(benchmark::State& state) {
    Played played(Siblings(state.range(0)));
    for (auto _ : state) {
        const AolInspect::Inspection inspection = AolInspect::Inspect({});
        benchmark::DoNotOptimize(inspection.report.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_InspectPlayed)->Apply(Sizes);

void BM_CaptureAndWritePlayed(benchmark::State& state) {
    Played played(Siblings(state.range(0)));
    for (auto _ : state) {
        const std::string json = FakeClient::SnapshotJson(AolInspect::CaptureClient());
        benchmark::DoNotOptimize(json.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CaptureAndWritePlayed)->Apply(Sizes);

// A figure of this process's status file in kB (VmRSS, VmHWM); 0 when it cannot be read.
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field) + 1);
    }
    return 0;
}

// What `save` adds to the resident memory at its peak, in MiB, measured in a child process so that the
// peak is its own; nothing when the child could not be run.
template <class Save>
std::optional<double> PeakMiB(const Save& save) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        const long before = StatusKb("VmRSS:");
        save();
        const long grown = StatusKb("VmHWM:") - before;
        const ssize_t written = ::write(fds[1], &grown, sizeof grown);
        ::_exit(written == sizeof grown ? 0 : 1);
    }
    ::close(fds[1]);
    long grown = -1;
    const ssize_t read = ::read(fds[0], &grown, sizeof grown);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (read != sizeof grown || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return static_cast<double>(grown) / 1024.0;
}

void BM_SaveLongCaptionsPeakMemory(benchmark::State& state) {
    Played played(Siblings(state.range(0) - 2));
    Testing::LongCaptions lying(played.desktop, 65535);
    ScopedWindowSystem guard(lying);
    AolInspect::CommandLine line;
    line.save = "/dev/null";
    std::optional<double> peak;
    for (auto _ : state) {
        peak = PeakMiB([&line] {
            std::FILE* out = std::freopen("/dev/null", "w", stdout);
            benchmark::DoNotOptimize(out);
            AolInspect::SaveInspectAndReport(line, {});
        });
    }
    if (!peak) state.SkipWithError("the save could not be measured");
    state.counters["windows"] = static_cast<double>(state.range(0));
    state.counters["peakMiB"] = peak.value_or(0);
}
BENCHMARK(BM_SaveLongCaptionsPeakMemory)->Arg(20000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace AolAutomation
