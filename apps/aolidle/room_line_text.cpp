#include "apps/aolidle/room_line_text.h"

#include "client/ansi_text.h"
#include "client/utf8_text.h"
#if AOL_HAVE_TUI
#include "platform/tui/room_pane.h"
#endif

namespace AolIdle {

using AolAutomation::FromAnsi;

std::string Utf8FromAnsi(std::string_view bytes) {
    return AolAutomation::ToUtf8(FromAnsi(bytes));
}

std::vector<std::string> RawRoomLine(const AolAutomation::FakeClient::RoomLine& line) {
    const std::string speaker = line.speaker.empty() ? std::string() : Utf8FromAnsi(line.speaker) + ": ";
    return {speaker + Utf8FromAnsi(line.text)};
}

std::vector<std::string> RoomLineRows(const AolAutomation::FakeClient::RoomLine& line) {
#if AOL_HAVE_TUI
    std::vector<std::string> rows;
    for (const std::u16string& row : Tui::TranscriptText({FromAnsi(line.speaker), FromAnsi(line.text)}))
        rows.push_back(AolAutomation::ToUtf8(row));
    return rows;
#else
    // Without the terminal window there is no markup renderer: the line as posted.
    return RawRoomLine(line);
#endif
}

}  // namespace AolIdle
