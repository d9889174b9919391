// A frame of the terminal program's screen (the window's status line and the room pane) after a room has
// talked for a while: the pane renders only the rows on the screen, over a scrollback of bounded size, so
// a frame costs the same after 1,000 lines as after 100,000 (a week of idling and chatter is about 30,000).

#include <benchmark/benchmark.h>

#include <string>

#include "apps/aolidle/client_room_picture.h"
#include "client/backend.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"
#include "platform/tui/idle_screen.h"

namespace {

using namespace AolAutomation;

void BM_TerminalFrameAfterRoomLines(benchmark::State& state) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    FakeClient::SimClientHost host(desktop);
    FakeClient::ClientModel client(host);
    const WindowHandle room = client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    const auto lines = static_cast<int>(state.range(0));
    const std::string line = "<font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>mossy<u>drumz</u> idle";
    for (int i = 0; i < lines; ++i)
        client.MemberSays(room, i % 2 ? "Ann" : "Bob", line + " " + std::to_string(i));
    AolIdle::ClientRoomPicture picture(client, room);
    AolIdle::Tui::TerminalFormsEngine engine(desktop);
    AolIdle::Tui::IdleScreen view(engine, picture);
    AolIdle::Tui::Screen first(120, 40);
    view.Draw(first);  // the first look takes the scrollback in
    for (auto _ : state) {
        // A line said since the last frame, then the frame.
        client.MemberSays(room, "Ann", line);
        AolIdle::Tui::Screen screen(120, 40);
        view.Draw(screen);
        benchmark::DoNotOptimize(screen.At(1, 13));
    }
    state.counters["kept"] = static_cast<double>(picture.Lines().Size());
}
BENCHMARK(BM_TerminalFrameAfterRoomLines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
