#include "platform/tui/idle_screen.h"

#include <algorithm>
#include <cmath>

#include "client/ansi_text.h"
#include "platform/tui/chat_markup.h"
#include "platform/tui/form_view.h"

namespace AolIdle::Tui {

using AolAutomation::FromAnsi;

namespace {

constexpr Style kPaper{.foreground = Colour::Black, .background = Colour::BrightWhite};
constexpr Style kStatus{.foreground = Colour::Black, .background = Colour::Cyan};
constexpr int kMemberColumns = 16;
constexpr int kMaxSpeakerIndent = 12;

std::u16string Widen(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// A line of the room as rows of `width`: the speaker's name and a colon, then the line's markup rendered,
// its own line breaks kept and its rows wrapped under the start of the text.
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

std::u16string Seconds(double seconds) {
    const auto whole = static_cast<long>(std::ceil(std::max(0.0, seconds)));
    return Widen(std::to_string(whole)) + u" s";
}

}  // namespace

CellRect DrawRoom(Screen& screen, const CellRect& area, const RoomPicture& room, int& scrollBack) {
    if (area.width < 8 || area.height < 5) return CellRect{};
    if (!room.open) {
        DrawWindowFrame(screen, area, u"America Online");
        screen.Write(
            area.x + 2, area.y + 2,
            std::u16string_view(u"No chat room is open: nothing the idle window posts reaches anyone."),
            FormStyles::kFace);
        scrollBack = 0;
        return CellRect{};
    }
    DrawWindowFrame(screen, area, room.name);
    const bool members = area.width >= 40;
    const int memberWidth = members ? kMemberColumns : 0;
    const CellRect transcript{area.x + 1, area.y + 1, area.width - 2 - memberWidth, area.height - 4};
    screen.Fill(transcript, kPaper);

    std::vector<StyledRow> rows;
    for (const RoomLinePicture& line : room.lines) {
        for (StyledRow& row : TranscriptRows(line, transcript.width))
            rows.push_back(std::move(row));
    }
    const int total = static_cast<int>(rows.size());
    scrollBack = std::clamp(scrollBack, 0, std::max(0, total - transcript.height));
    // The newest rows at the bottom; rows from the top when there are fewer than fit.
    const int last = total - scrollBack;
    const int first = std::max(0, last - transcript.height);
    for (int i = first; i < last; ++i) {
        const StyledRow& row = rows[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < row.size(); ++k)
            screen.Put(transcript.x + static_cast<int>(k), transcript.y + (i - first), row[k].ch,
                       row[k].style);
    }
    if (scrollBack > 0) {
        const std::u16string more = u" \u25BC " + Widen(std::to_string(scrollBack)) + u" more ";
        screen.Write(transcript.Right() - static_cast<int>(more.size()), transcript.Bottom() - 1, more,
                     FormStyles::kTitle);
    }

    if (members) {
        const CellRect list{transcript.Right() + 1, transcript.y, memberWidth - 1, transcript.height};
        for (int y = transcript.y; y < transcript.Bottom(); ++y)
            screen.Put(transcript.Right(), y, U'\u2502', FormStyles::kFace);
        screen.Fill(list, kPaper);
        const std::u16string count = Widen(std::to_string(room.members.size())) + u" here";
        screen.Write(list.x, list.y, count,
                     Style{.foreground = Colour::Black, .background = Colour::BrightWhite, .bold = true});
        for (std::size_t i = 0; i < room.members.size() && static_cast<int>(i) + 1 < list.height; ++i)
            screen.Write(list.x, list.y + 1 + static_cast<int>(i),
                         std::u16string_view(room.members[i]).substr(0, static_cast<std::size_t>(list.width)),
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

void DrawStatus(Screen& screen, int row, const StatusPicture& status) {
    screen.Fill(CellRect{0, row, screen.Width(), 1}, kStatus);
    std::u16string text = status.idle ? u" idle: on" : u" idle: off";
    if (status.idle && status.nextTick) text += u"   next announcement in " + Seconds(*status.nextTick);
    text += u"   count " + status.counter;
    if (!status.roomOpen) text += u"   no chat room open";
    screen.Write(0, row, text, kStatus);
    const std::u16string hint = u"Ctrl-C: close request ";
    if (static_cast<int>(text.size() + hint.size()) < screen.Width()) {
        screen.Write(screen.Width() - static_cast<int>(hint.size()), row, hint, kStatus);
    }
}

ScreenLayout LayOutScreen(int width, int height) {
    ScreenLayout layout;
    layout.form = CellPoint{0, 0};
    const FormGeometry form = LayOutForm1(layout.form);
    const int keysX = form.window.Right() + 2;
    if (width - keysX >= 36) layout.keys = CellRect{keysX, 0, width - keysX, form.window.height};
    layout.statusRow = std::max(0, height - 1);
    const int roomTop = form.window.Bottom() + 1;
    layout.room = CellRect{0, roomTop, width, std::max(0, layout.statusRow - roomTop)};
    return layout;
}

IdleScreen::IdleScreen(TerminalFormsEngine& engine, AolAutomation::FakeClient::ClientModel& client,
                       AolAutomation::WindowHandle room)
    : engine_(engine), client_(client), room_(room) {}

RoomPicture IdleScreen::Room() const {
    RoomPicture picture;
    if (room_ == 0 || client_.RoomName(room_).empty()) return picture;
    picture.open = true;
    picture.name = FromAnsi(client_.RoomName(room_));
    for (const std::string& member : client_.Members(room_))
        picture.members.push_back(FromAnsi(member));
    // The client greets the member who enters, before anyone says anything.
    picture.lines.push_back({u"OnlineHost", u"*** You are in \"" + picture.name + u"\". ***"});
    for (const auto& line : client_.RoomLines(room_))
        picture.lines.push_back({FromAnsi(line.speaker), FromAnsi(line.text)});
    return picture;
}

bool IdleScreen::Handle(const InputEvent& event) {
    if (engine_.Handle(event)) return true;
    const int page = std::max(1, transcriptDrawn_.height - 1);
    switch (event.kind) {
        case InputEvent::Kind::Key:
            if (event.key == Key::PageUp)
                scrollBack_ += page;
            else if (event.key == Key::PageDown)
                scrollBack_ = std::max(0, scrollBack_ - page);
            else
                return false;
            return true;
        case InputEvent::Kind::WheelUp:
        case InputEvent::Kind::WheelDown:
            if (!transcriptDrawn_.Contains(event.at.x, event.at.y)) return false;
            scrollBack_ = std::max(0, scrollBack_ + (event.kind == InputEvent::Kind::WheelUp ? 3 : -3));
            return true;
        default:
            return false;
    }
}

void IdleScreen::Draw(Screen& screen) {
    screen.Fill(CellRect{0, 0, screen.Width(), screen.Height()}, Style{});
    screen.cursor.reset();
    const ScreenLayout layout = LayOutScreen(screen.Width(), screen.Height());

    if (layout.keys.width > 0) {
        static constexpr std::u16string_view kKeys[] = {
            u"Tab, Shift-Tab   move the focus",
            u"Enter, Space     press the focused button",
            u"typing           edits the reason (Enter: new line)",
            u"mouse            press buttons, place the caret",
            u"PgUp, PgDn       scroll the chat room",
            u"Ctrl-C           close the window",
        };
        int y = layout.keys.y + 1;
        for (std::u16string_view line : kKeys)
            screen.Write(layout.keys.x, y++, line.substr(0, static_cast<std::size_t>(layout.keys.width)),
                         Style{});
    }

    const RoomPicture room = Room();
    transcriptDrawn_ = DrawRoom(screen, layout.room, room, scrollBack_);

    SimFormsEngine& sim = engine_.Sim();
    StatusPicture status;
    if (!sim.Ended()) {
        status.idle = sim.Timer1Enabled();
        status.nextTick = sim.SecondsToNextTick();
        status.counter = sim.Text(ControlId::Label1);
    }
    status.roomOpen = room.open;
    DrawStatus(screen, layout.statusRow, status);

    // The window lies above the client's, and its box above both.
    engine_.Draw(screen);
}

}  // namespace AolIdle::Tui
