// ChatScroll over texts of 1,000 and 80,000 lines on the simulated desktop's virtual clock: the cost per
// line should not grow with the text. Each line is posted and paused after as usual; the pauses cost no
// wall time beyond the desktop's deliveries.

#include <benchmark/benchmark.h>

#include <string>

#include "automation/chat/chat_scroll.h"
#include "client/backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

void BM_ChatScroll(benchmark::State& state) {
    std::u16string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        if (i > 0) text += u"\r\n";
        text += u"a line of chat art, line " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                u" of many, about fifty characters";
    }
    for (auto _ : state) {
        state.PauseTiming();
        Sim::SimWindowSystem desktop;
        ScopedWindowSystem guard(desktop);
        FakeClient::SimClientHost host(desktop);
        FakeClient::ClientModel client(host);
        const WindowHandle room = client.OpenRoom("Lobby", {"Ann"});
        state.ResumeTiming();

        ChatScroll(text);

        state.PauseTiming();
        benchmark::DoNotOptimize(client.Transcript(room).size());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChatScroll)->Arg(1000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace AolAutomation
