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
    const std::u16string speaker = line.speaker.empty() ? std::u16string() : FromAnsi(line.speaker) + u": ";
    const std::u16string text = FromAnsi(line.text);
    // The rows break where the room's do (CR LF, a lone CR or LF); the breaks themselves are not shown.
    std::vector<std::string> rows;
    std::u16string row = speaker;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') {
            row += text[i];
            continue;
        }
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        rows.push_back(AolAutomation::ToUtf8(row));
        row = std::u16string(speaker.size(), u' ');
    }
    rows.push_back(AolAutomation::ToUtf8(row));
    return rows;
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
