#include "platform/tui/idle_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/tui/form_view.h"
#include "platform/tui/room_pane.h"

namespace AolIdle::Tui {

namespace {

constexpr Style kStatus{.foreground = Colour::Black, .background = Colour::Cyan};

std::u16string Seconds(double seconds) {
    const auto whole = static_cast<long>(std::ceil(std::max(0.0, seconds)));
    return WidenAscii(std::to_string(whole)) + u" s";
}

}  // namespace

void DrawStatus(Screen& screen, int row, const StatusPicture& status) {
    screen.Fill(CellRect{0, row, screen.Width(), 1}, kStatus);
    std::u16string text = status.idle ? u" idle: on" : u" idle: off";
    if (status.idle && status.nextTick) text += u"   next announcement in " + Seconds(*status.nextTick);
    // The count the next announcement carries: the line just posted carried the one before.
    text += u"   next count " + status.counter;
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

CellPoint SmallestScreen() {
    const FormGeometry form = LayOutForm1(CellPoint{0, 0});
    // The whole window, and the status line under it.
    return CellPoint{form.window.Right(), form.window.Bottom() + 1};
}

IdleScreen::IdleScreen(TerminalFormsEngine& engine, RoomPicture& room) : engine_(engine), room_(room) {}

bool IdleScreen::TakesInput() {
    return engine_.Shown() || engine_.Ended();
}

bool IdleScreen::Handle(const InputEvent& event) {
    if (tooSmall_) return IsCloseRequest(event) && engine_.Handle(event);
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
    const CellPoint smallest = SmallestScreen();
    tooSmall_ = screen.Width() < smallest.x || screen.Height() < smallest.y;
    if (tooSmall_) {
        transcriptDrawn_ = CellRect{};
        const std::u16string needs = u"terminal too small: needs " + WidenAscii(std::to_string(smallest.x)) +
                                     u"\u00D7" + WidenAscii(std::to_string(smallest.y));
        // Word by word, so a terminal narrower than the message still shows all of it.
        int x = 0, y = 0;
        for (std::size_t from = 0; from < needs.size();) {
            const std::size_t end = std::min(needs.find(u' ', from), needs.size());
            const int length = static_cast<int>(end - from);
            if (x > 0 && x + length > screen.Width()) {
                x = 0;
                ++y;
            }
            x = screen.Write(x, y, std::u16string_view(needs).substr(from, end - from), Style{}) + 1;
            from = end + 1;
        }
        return;
    }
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

    transcriptDrawn_ = DrawRoom(screen, layout.room, room_, scrollBack_);

    SimFormsEngine& sim = engine_.Sim();
    StatusPicture status;
    if (!sim.Ended()) {
        status.idle = sim.Timer1Enabled();
        status.nextTick = sim.SecondsToNextTick();
        status.counter = sim.Text(ControlId::Label1);
    }
    status.roomOpen = room_.Open();
    DrawStatus(screen, layout.statusRow, status);

    // The window lies above the client's, and its box above both.
    engine_.Draw(screen);
}

}  // namespace AolIdle::Tui
