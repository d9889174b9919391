// ChatSend into a room that sits below 50 other MDI children: the cost of the room search and the two
// messages on the simulated desktop, a figure that later changes to the desktop must hold.

#include <benchmark/benchmark.h>

#include "automation/chat/chat_room.h"
#include "client/backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

void BM_ChatSendAmongFiftyChildren(benchmark::State& state) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    const WindowHandle room = client.OpenRoom("Lobby", {"Ann", "Bob"});
    // Children that look almost like a room (no member list), opened above it.
    for (int i = 0; i < 50; ++i) {
        client.OpenChild("Window " + std::to_string(i), {"RICHCNTL", "RICHCNTL", "_AOL_Icon", "_AOL_Static"});
    }
    const std::u16string line = u"<font face=arial>an idle line of ordinary length, about sixty characters";
    for (auto _ : state) {
        ChatSend(line);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["lines"] = static_cast<double>(client.Transcript(room).size());
}
BENCHMARK(BM_ChatSendAmongFiftyChildren);

}  // namespace
}  // namespace AolAutomation
