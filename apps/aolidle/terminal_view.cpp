#include "apps/aolidle/terminal_view.h"

#include <algorithm>
#include <memory>

#include "apps/aolidle/client_room_picture.h"
#include "apps/aolidle/room_line_text.h"
#include "apps/aolidle/standard_output.h"
#include "fakeclient/model/room_chatter.h"
#include "platform/tui/run_terminal.h"

namespace AolIdle {

namespace FakeClient = AolAutomation::FakeClient;
using AolAutomation::WindowHandle;

namespace {

constexpr std::size_t kLinesShownAtEnd = 4;

}  // namespace

int RunTerminalView(const TerminalOptions& options, AolAutomation::Sim::SimWindowSystem& desktop,
                    FakeClient::SimClientHost& host, FakeClient::ClientModel& client) {
    WindowHandle room = 0;
    std::unique_ptr<FakeClient::RoomChatter> chatter;
    if (options.openRoom) {
        client.ShowWelcome("Idler");
        room = client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
        chatter = std::make_unique<FakeClient::RoomChatter>(
            client, host, room, std::vector<std::string>{"Ann", "Bob"},
            FakeClient::RoomChatter::Options{
                .minGapSeconds = 20, .maxGapSeconds = 40, .seed = options.chatterSeed});
        chatter->Start();
    }
    ClientRoomPicture picture(client, room);
    const int status = Tui::RunTerminal(options.settings, desktop, picture);
    if (status != 0) return status;

    StandardOutput out;
    out.Write("mossydrumz idle has ended.\n");
    if (room == 0) {
        out.Write("No chat room was open, so nothing it posted reached anyone.\n");
    } else {
        const std::size_t count = client.Chat().RoomLineCount(room);
        out.Write("The last lines in " + Utf8FromAnsi(client.Chat().RoomName(room)) + ":\n");
        for (const auto& line :
             client.Chat().RoomLinesFrom(room, count - std::min(count, kLinesShownAtEnd))) {
            for (const std::string& row : RoomLineRows(line))
                out.Write("  " + row + "\n");
        }
    }
    return out.Failed() ? out.Report() : 0;
}

}  // namespace AolIdle
