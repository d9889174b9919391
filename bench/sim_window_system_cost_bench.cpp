// What the simulated desktop charges per item as the client grows: copying the room's member names (two
// memory reads each) with 10 and with 4,000 members, and ChatSend into a room that lies below 50 and below
// 3,200 other MDI children. The items-per-second figures of the two sizes should match.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "client/backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"
#include "tests/support/memory_controls.h"

namespace AolAutomation {
namespace {

void BM_MemberNamesToList(benchmark::State& state) {
    const auto members = static_cast<std::size_t>(state.range(0));
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    client.ShowWelcome("Idler");
    std::vector<FakeClient::Member> crowd;
    for (std::size_t i = 0; i < members; ++i)
        crowd.emplace_back("Member" + std::to_string(i));
    client.OpenRoom("Lobby", crowd);
    for (auto _ : state) {
        Testing::MemoryList names;
        MemberNamesToList(names, false);
        benchmark::DoNotOptimize(names.Items().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MemberNamesToList)->Arg(10)->Arg(4000);

void BM_ChatSendBelowChildren(benchmark::State& state) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    client.OpenRoom("Lobby", {"Ann", "Bob"});
    // Children that look almost like a room (no member list), opened above it.
    for (std::int64_t i = 0; i < state.range(0); ++i)
        client.OpenChild("Window " + std::to_string(i), {"RICHCNTL", "RICHCNTL", "_AOL_Icon", "_AOL_Static"});
    const std::u16string line = u"<font face=arial>an idle line of ordinary length, about sixty characters";
    for (auto _ : state)
        ChatSend(line);
    // Per child passed over on the way to the room.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChatSendBelowChildren)->Arg(50)->Arg(3200);

}  // namespace
}  // namespace AolAutomation
