#pragma once
// What the real-clock benchmarks share: the client double on a simulated desktop that runs on the real
// clocks, a list of the program's own that keeps its items, and the window-system calls of one traced run.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "client/backend.h"
#include "client/program_controls.h"
#include "client/tracing_window_system.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation::Bench {

// The client on a real-clock desktop.
struct RealDesktop {
    Sim::SimWindowSystem desktop{Sim::ClockMode::Real};
    FakeClient::SimClientHost host{desktop};
    FakeClient::ClientModel client{host};
};

// A list of the program's own that only keeps its items.
class KeptList final : public ProgramList {
  public:
    void AddItem(const std::u16string& text) override { items_.push_back(text); }
    std::int32_t ItemCount() override { return static_cast<std::int32_t>(items_.size()); }
    std::u16string ItemText(std::int32_t index) override {
        return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)] : u"";
    }

  private:
    std::vector<std::u16string> items_;
};

// Runs `routine` once through the tracing decorator over `desktop`, clock reads, waits and deliveries
// included, and sets the state's "calls" counter to the calls it made.
inline void CountCalls(benchmark::State& state, Sim::SimWindowSystem& desktop,
                       const std::function<void()>& routine) {
    TracingWindowSystem trace(desktop);
    trace.SetRecordClockAndDelivery(true);
    ScopedWindowSystem guard(trace);
    routine();
    state.counters["calls"] = static_cast<double>(trace.Calls().size());
}

}  // namespace AolAutomation::Bench
