// A frame of the terminal's room pane after a room has talked for a while: the pane renders only the rows
// on the screen, over a scrollback of bounded size, so a frame costs the same after 1,000 lines as after
// 100,000 (a week of idling and chatter is about 30,000).

#include <benchmark/benchmark.h>

#include <string>

#include "apps/aolidle/client_room_picture.h"
#include "client/backend.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_desktop.h"
#include "platform/tui/room_pane.h"

namespace {

using namespace AolAutomation;

void BM_RoomPaneFrame(benchmark::State& state) {
    Sim::SimDesktop desktop;
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    const WindowHandle room = client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    const auto lines = static_cast<int>(state.range(0));
    const std::string line = "<font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>mossy<u>drumz</u> idle";
    for (int i = 0; i < lines; ++i)
        client.MemberSays(room, i % 2 ? "Ann" : "Bob", line + " " + std::to_string(i));
    AolIdle::ClientRoomPicture picture(client, room);
    AolIdle::Tui::Screen screen(120, 40);
    const AolIdle::Tui::CellRect area{0, 12, 120, 27};
    int scrollBack = 0;
    AolIdle::Tui::DrawRoom(screen, area, picture, scrollBack);  // the first look takes the scrollback in
    for (auto _ : state) {
        // A line said since the last frame, then the frame.
        client.MemberSays(room, "Ann", line);
        AolIdle::Tui::DrawRoom(screen, area, picture, scrollBack);
        benchmark::DoNotOptimize(screen.At(1, 13));
    }
    state.counters["kept"] = static_cast<double>(picture.Lines().Size());
}
BENCHMARK(BM_RoomPaneFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
