// RemoveDuplicateMail over a mailbox list of 100, 400 and 1,600 entries on the simulated desktop, one entry
// in ten a copy of the one before it: the time per sweep, and the window-system calls one sweep makes. Each
// entry is read once and each copy once more before it goes, so both grow with the list's length.

#include <benchmark/benchmark.h>

#include <memory>

#include "automation/mail/mail_sweeps.h"
#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

std::vector<std::string> Entries(std::int64_t count) {
    std::vector<std::string> entries;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t n = i % 10 == 9 ? i - 1 : i;
        entries.push_back("\x01\tSender " + std::to_string(n % 37) + "\tSubject number " + std::to_string(n));
    }
    return entries;
}

// A desktop with the client and its mailbox, and a window of the program's own for the progress caption.
struct Desktop {
    explicit Desktop(const std::vector<std::string>& entries) {
        mailbox = client.OpenMailbox({entries});
        progress = desktop.Windows().CreateWindow(Sim::Spec("ThunderForm", "Idle"));
    }
    Sim::SimWindowSystem desktop;
    FakeClient::SimClientHost host{desktop};
    FakeClient::ClientModel client{host};
    WindowHandle mailbox = 0;
    WindowHandle progress = 0;
};

void BM_RemoveDuplicateMail(benchmark::State& state) {
    const std::vector<std::string> entries = Entries(state.range(0));
    std::size_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto desktop = std::make_unique<Desktop>(entries);
        ScopedWindowSystem guard(desktop->desktop);
        state.ResumeTiming();
        RemoveDuplicateMail(desktop->progress, true);
        state.PauseTiming();
        left = desktop->client.MailEntries(desktop->mailbox, 1).size();
        desktop.reset();
        state.ResumeTiming();
    }
    // One more sweep, traced, for its calls.
    Desktop traced(entries);
    TracingWindowSystem trace(traced.desktop);
    ScopedWindowSystem guard(trace);
    trace.SetRecordClockAndDelivery(true);
    RemoveDuplicateMail(traced.progress, true);
    state.counters["calls_per_sweep"] = static_cast<double>(trace.Calls().size());
    state.counters["entries_left"] = static_cast<double>(left);
}
BENCHMARK(BM_RemoveDuplicateMail)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace AolAutomation
