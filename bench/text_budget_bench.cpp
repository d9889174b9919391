// What the readers' bounds cost against a client that claims long texts: a walk over the client's MDI
// children reading each caption (FindWelcomeWindow, as UserScreenName walks for every member entry) where
// every window claims a caption of `claimed` characters, and one read of a window's text that claims as
// much. A claim up to a reader's bound is read whole; past it nothing is asked for, so the time stays flat
// however much more the client claims.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "automation/account/screen_name.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "platform/sim/sim_window_system.h"
#include "tests/support/forwarding_window_system.h"

namespace AolAutomation {
namespace {

// Every window claims `claimed` characters of caption and text, and copies what it truly holds.
class ClaimingWindowSystem final : public Testing::ForwardingWindowSystem {
  public:
    ClaimingWindowSystem(WindowSystem& inner, std::int32_t claimed)
        : ForwardingWindowSystem(inner), claimed_(claimed) {}
    std::int32_t GetWindowTextLengthA(WindowHandle) override { return claimed_; }
    std::int32_t SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) override {
        if (message == WM_GETTEXTLENGTH) return claimed_;
        return ForwardingWindowSystem::SendMessageA(window, message, wParam, lParam);
    }

  private:
    std::int32_t claimed_;
};

// The client's frame with `windows` MDI children, none of them the Welcome window, so the walk reads every
// caption.
struct ClaimingClient {
    ClaimingClient(int windows, std::int32_t claimed) : claiming(desktop, claimed), guard(claiming) {
        const WindowHandle frame = desktop.Windows().CreateWindow(Sim::Spec("AOL Frame25"));
        const WindowHandle area = desktop.Windows().CreateWindow(Sim::Spec("MDIClient", "", frame));
        for (int i = 0; i < windows; ++i)
            last = desktop.Windows().CreateWindow(Sim::Spec("AOL Child", "Room " + std::to_string(i), area));
    }
    Sim::SimWindowSystem desktop;
    ClaimingWindowSystem claiming;
    ScopedWindowSystem guard;
    WindowHandle last = 0;
};

void BM_CaptionWalk(benchmark::State& state) {
    const int windows = static_cast<int>(state.range(0));
    const auto claimed = static_cast<std::int32_t>(state.range(1));
    ClaimingClient client(windows, claimed);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindWelcomeWindow());
    state.counters["captions/s"] =
        benchmark::Counter(static_cast<double>(windows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CaptionWalk)
    ->ArgsProduct({{1024}, {16, 1 << 16, (1 << 16) + 1, 1 << 24}})
    ->Unit(benchmark::kMillisecond);

void BM_WindowTextRead(benchmark::State& state) {
    const auto claimed = static_cast<std::int32_t>(state.range(0));
    ClaimingClient client(1, claimed);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetText(client.last));
}
BENCHMARK(BM_WindowTextRead)
    ->Arg(1 << 16)
    ->Arg(1 << 20)
    ->Arg((1 << 20) + 1)
    ->Arg(1 << 24)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace AolAutomation
