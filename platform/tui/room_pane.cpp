#include "platform/tui/room_pane.h"

#include <algorithm>

#include "platform/tui/form_view.h"

namespace AolIdle::Tui {

namespace {

constexpr Style kPaper{.foreground = Colour::Black, .background = Colour::BrightWhite};
constexpr int kMemberColumns = 16;
constexpr int kMaxSpeakerIndent = 12;

}  // namespace

std::vector<StyledRow> TranscriptRows(const RoomLinePicture& line, int width) {
    StyledRow prefix;
    if (!line.speaker.empty()) {
        for (char16_t c : line.speaker + u": ")
            prefix.push_back(StyledChar{c, kPaper});
    }
    const auto indent =
        static_cast<std::size_t>(std::min<int>(static_cast<int>(prefix.size()), kMaxSpeakerIndent));
    std::vector<StyledRow> rows;
    bool first = true;
    for (StyledRow& part : RenderChatMarkup(line.text, kPaper)) {
        StyledRow row = first ? prefix : StyledRow(indent, StyledChar{u' ', kPaper});
        first = false;
        for (const StyledChar& c : part) {
            if (static_cast<int>(row.size()) >= width) {
                rows.push_back(std::move(row));
                row = StyledRow(indent, StyledChar{u' ', kPaper});
            }
            row.push_back(c);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::u16string> TranscriptText(const RoomLinePicture& line) {
    std::vector<std::u16string> text;
    for (const StyledRow& row : TranscriptRows(line)) {
        std::u16string chars;
        for (const StyledChar& c : row)
            chars += c.ch;
        text.push_back(std::move(chars));
    }
    return text;
}

CellRect DrawRoom(Screen& screen, const CellRect& area, RoomPicture& room, int& scrollBack) {
    if (area.width < 8 || area.height < 5) return CellRect{};
    if (!room.Open()) {
        DrawWindowFrame(screen, area, u"America Online");
        screen.Write(
            area.x + 2, area.y + 2,
            std::u16string_view(u"No chat room is open: nothing the idle window posts reaches anyone."),
            FormStyles::kFace);
        scrollBack = 0;
        return CellRect{};
    }
    DrawWindowFrame(screen, area, room.Name());
    const bool members = area.width >= 40;
    const int memberWidth = members ? kMemberColumns : 0;
    const CellRect transcript{area.x + 1, area.y + 1, area.width - 2 - memberWidth, area.height - 4};
    screen.Fill(transcript, kPaper);

    // The rows from the newest line back, only as many as the rows shown and the rows scrolled past.
    const Scrollback& lines = room.Lines();
    scrollBack = std::max(0, scrollBack);
    const auto wanted = static_cast<std::size_t>(transcript.height) + static_cast<std::size_t>(scrollBack);
    std::vector<StyledRow> rows;  // newest first
    std::size_t back = 0;
    for (; back < lines.Size() && rows.size() < wanted; ++back) {
        std::vector<StyledRow> line = TranscriptRows(lines.FromNewest(back), transcript.width);
        for (auto it = line.rbegin(); it != line.rend(); ++it)
            rows.push_back(std::move(*it));
    }
    if (back == lines.Size()) {
        // Every line is rendered: the scroll stops at the oldest row.
        scrollBack = std::min(scrollBack, std::max(0, static_cast<int>(rows.size()) - transcript.height));
    }
    // The newest rows at the bottom; rows from the top when there are fewer than fit.
    const int available = static_cast<int>(rows.size()) - scrollBack;
    const int shown = std::clamp(available, 0, transcript.height);
    for (int i = 0; i < shown; ++i) {
        const StyledRow& row = rows[static_cast<std::size_t>(scrollBack + shown - 1 - i)];
        for (std::size_t k = 0; k < row.size(); ++k)
            screen.Put(transcript.x + static_cast<int>(k), transcript.y + i, row[k].ch, row[k].style);
    }
    if (scrollBack > 0) {
        const std::u16string more = u" \u25BC " + WidenAscii(std::to_string(scrollBack)) + u" more ";
        screen.Write(transcript.Right() - static_cast<int>(more.size()), transcript.Bottom() - 1, more,
                     FormStyles::kTitle);
    }

    if (members) {
        const std::vector<std::u16string> names = room.Members();
        const CellRect list{transcript.Right() + 1, transcript.y, memberWidth - 1, transcript.height};
        for (int y = transcript.y; y < transcript.Bottom(); ++y)
            screen.Put(transcript.Right(), y, U'\u2502', FormStyles::kFace);
        screen.Fill(list, kPaper);
        const std::u16string count = WidenAscii(std::to_string(names.size())) + u" here";
        screen.Write(list.x, list.y, count,
                     Style{.foreground = Colour::Black, .background = Colour::BrightWhite, .bold = true});
        for (std::size_t i = 0; i < names.size() && static_cast<int>(i) + 1 < list.height; ++i)
            screen.Write(list.x, list.y + 1 + static_cast<int>(i),
                         std::u16string_view(names[i]).substr(0, static_cast<std::size_t>(list.width)),
                         kPaper);
    }

    // The room's input box (a line sent empties it at once) and its Send button.
    const int inputRow = area.Bottom() - 2;
    for (int x = area.x + 1; x < area.Right() - 1; ++x)
        screen.Put(x, inputRow - 1, U'\u2500', FormStyles::kFace);
    const CellRect input{area.x + 1, inputRow, area.width - 2 - 8, 1};
    screen.Fill(input, kPaper);
    screen.Write(input.Right() + 1, inputRow, std::u16string_view(u" Send "), FormStyles::kButton);
    return transcript;
}

}  // namespace AolIdle::Tui
