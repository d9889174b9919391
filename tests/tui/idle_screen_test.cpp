// The idle window and the chat room in a terminal, driven by scripted keys and clicks on the virtual
// clock, and read back from the screen the terminal was last given.

#include "platform/tui/idle_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/aolidle/client_room_picture.h"
#include "client/ansi_text.h"
#include "client/backend.h"
#include "fakeclient/sim/sim_client_host.h"
#include "frontend/announcements.h"
#include "frontend/box_texts.h"
#include "frontend/form1.h"
#include "platform/tui/terminal_loop.h"

namespace AolIdle::Tui {
namespace {

using AolAutomation::ToAnsi;
using AolAutomation::WindowHandle;
using AolAutomation::Sim::SimWindowSystem;

// A terminal that reads what a test scheduled for each moment and keeps the screens it was given. A test
// that leaves the program waiting (on a box nothing scripted closes) fails after ten minutes of the clock
// instead of running on.
class ScriptedTerminal final : public Terminal {
  public:
    ScriptedTerminal(SimWindowSystem& desktop, int width, int height)
        : desktop_(desktop), width_(width), height_(height), deadline_(desktop.Clock().Now() + 600) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void At(double clock, InputEvent event) { script_.push_back({clock, event}); }
    std::vector<InputEvent> ReadInput() override {
        if (desktop_.Clock().Now() > deadline_)
            throw std::runtime_error("the program is still waiting at the deadline");
        std::vector<InputEvent> due;
        while (!script_.empty() && script_.front().clock <= desktop_.Clock().Now()) {
            due.push_back(script_.front().event);
            script_.pop_front();
        }
        return due;
    }
    void Paint(const Screen& screen) override {
        painted.push_back(Painted{desktop_.Clock().Now(), screen});
        if (painted.size() > 200) painted.erase(painted.begin(), painted.begin() + 100);
    }
    const Screen& Last() const { return painted.back().screen; }
    // The last screen painted at or before `clock`.
    const Screen* At(double clock) const {
        const Screen* found = nullptr;
        for (const Painted& p : painted) {
            if (p.clock <= clock) found = &p.screen;
        }
        return found;
    }

    struct Painted {
        double clock;
        Screen screen;
    };
    std::vector<Painted> painted;

  private:
    struct Scripted {
        double clock;
        InputEvent event;
    };
    SimWindowSystem& desktop_;
    int width_, height_;
    double deadline_;
    std::deque<Scripted> script_;
};

// The cells of `area` on `screen`, row by row, as text.
std::string Slice(const Screen& screen, const CellRect& area) {
    std::u32string text;
    for (int y = area.y; y < area.Bottom(); ++y) {
        if (y > area.y) text += U'\n';
        for (int x = area.x; x < area.Right(); ++x)
            text += screen.At(x, y).ch;
    }
    return Utf8Of(text);
}

InputEvent Press(Key key) {
    return InputEvent::Press(key);
}

template <bool kWithRoom>
class Fixture : public ::testing::Test {
  protected:
    Fixture() {}

    void SetUp() override {
        engine.Start(form);
        Settle();
    }
    // Lets what is scheduled now happen, and the window's events run to their ends.
    void Settle(double seconds = 2) { engine.RunFor(seconds); }
    void Key(Tui::Key key, double after = 0) { terminal.At(desktop.Clock().Now() + after, Press(key)); }
    void Type(std::u16string_view text) {
        for (char16_t c : text)
            terminal.At(desktop.Clock().Now(), InputEvent::Type(c));
    }
    void Click(CellPoint at) {
        terminal.At(desktop.Clock().Now(), InputEvent::Mouse(InputEvent::Kind::MouseDown, at.x, at.y));
        terminal.At(desktop.Clock().Now(), InputEvent::Mouse(InputEvent::Kind::MouseUp, at.x, at.y));
    }
    CellPoint On(ControlId control) const {
        const CellRect& r = engine.Geometry().Control(control);
        return {r.x + 1, r.y};
    }
    void FocusOn(ControlId control) {
        for (int i = 0; i < 8 && engine.Focus() != control; ++i) {
            Key(Tui::Key::Tab);
            Settle(0.1);
        }
        ASSERT_EQ(engine.Focus(), control);
    }
    // The room's lines after Load's two, as the client got them.
    std::vector<std::string> Posted() const {
        std::vector<std::string> lines;
        for (const auto& line : client.Chat().RoomLinesFrom(room)) {
            if (line.speaker == "Idler") lines.push_back(line.text);
        }
        if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
        return lines;
    }
    bool Shows(std::string_view text) const { return terminal.Last().Text().find(text) != std::string::npos; }
    // The room's transcript rows as painted at or before `clock` (the last painted, by default).
    std::vector<std::string> Transcript(std::optional<double> clock = std::nullopt) const {
        const Tui::Screen* screen = clock ? terminal.At(*clock) : &terminal.Last();
        std::vector<std::string> rows;
        if (screen == nullptr) return rows;
        const CellRect area = view.TranscriptArea();
        for (int y = area.y; y < area.Bottom(); ++y) {
            std::u32string row;
            for (int x = area.x; x < area.Right(); ++x)
                row += screen->At(x, y).ch;
            row.erase(row.find_last_not_of(U' ') + 1);
            rows.push_back(Utf8Of(row));
        }
        while (!rows.empty() && rows.back().empty())
            rows.pop_back();
        return rows;
    }

    WindowHandle OpenRoom() {
        desktop.Clock().SetClock(36000.2);
        if (!kWithRoom) return 0;
        client.ShowWelcome("Idler");
        return client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    }

    SimWindowSystem desktop;
    AolAutomation::ScopedWindowSystem scope{desktop};
    AolAutomation::FakeClient::SimClientHost host{desktop};
    AolAutomation::FakeClient::ClientModel client{host};
    WindowHandle room = OpenRoom();
    Settings settings;
    TerminalFormsEngine engine{desktop};
    Form1 form{engine, settings};
    ClientRoomPicture picture{client, room};
    IdleScreen view{engine, picture};
    ScriptedTerminal terminal{desktop, 100, 24};
    TerminalLoop loop{desktop, view, terminal};
};

using IdleScreenTest = Fixture<true>;
using NoRoomScreenTest = Fixture<false>;

TEST_F(IdleScreenTest, AtStartTheWindowStripTheRoomAndTheStatusLine) {
    // 100 columns: too narrow for the keys beside the window.
    const std::string expected = R"( mossydrumz idle 1.0 by Drumz
│  Reason for idle              ▲  ╷   ╷       ╷     ╷       ╷   │
│                               ░  │    Greets         Read      │
│╶─                             ░──┼─▀▀▀▀▀▀▀▀▀▀▀▀──▀▀▀▀▀▀▀▀▀▀▀▀──│
│                               ▼  │   ╷       ╷     │       │   │
│        ╷     ╷     ╷     ╷       ├───┼───────┼─────┼───────┼───│
│        Start        Stop         │   Minimize        Exit      │
│╶─────▀▀▀▀▀▀▀▀▀▀──▀▀▀▀▀▀▀▀▀▀──────┼─▀▀▀▀▀▀▀▀▀▀▀▀──▀▀▀▀▀▀▀▀▀▀▀▀──│
│        ╷     ╷     ╷     ╷       │   │       │     │       │   │
└────────────────────────────────────────────────────────────────┘

 Town Square
│OnlineHost: *** You are in "Town Square". ***                                     │3 here         │
│Idler: ‹› mossydrumz idle¹·º ‹› Load ‹›                                           │Idler          │
│Idler: ‹› Get it at: www.mossydrumz.net ‹›                                        │Ann            │
│                                                                                  │Bob            │
│                                                                                  │               │
│                                                                                  │               │
│                                                                                  │               │
│                                                                                  │               │
│──────────────────────────────────────────────────────────────────────────────────────────────────│
│                                                                                            Send  │
└──────────────────────────────────────────────────────────────────────────────────────────────────┘
 idle: off   next count 0                                                     Ctrl-C: close request)";
    EXPECT_EQ(terminal.Last().Text(), expected);

    const Screen& screen = terminal.Last();
    const CellPoint stop = On(ControlId::Command2);
    EXPECT_EQ(screen.At(stop.x, stop.y).style.background, Colour::BrightBlue);
    EXPECT_EQ(screen.At(stop.x, stop.y).style.foreground, Colour::BrightWhite);
    const CellPoint start = On(ControlId::Command1);
    EXPECT_EQ(screen.At(start.x, start.y).style, FormStyles::kButton);
    EXPECT_EQ(screen.At(3, 1).style, FormStyles::kTextBox);
    EXPECT_EQ(screen.At(0, 0).style, FormStyles::kTitle);
    // Text1 has the focus, its caret after the line break the text opens with.
    EXPECT_EQ(engine.Focus(), ControlId::Text1);
    EXPECT_EQ(screen.cursor, (CellPoint{3, 2}));
}

TEST_F(IdleScreenTest, TabAndShiftTabFollowTheTabOrderAndSkipTheLabel) {
    const std::vector<std::pair<ControlId, std::string>> order = {
        {ControlId::Command1, "[Start]"},  {ControlId::Command2, "[Stop]"},
        {ControlId::Command4, "[Read]"},   {ControlId::Command5, "[Exit]"},
        {ControlId::Command3, "[Greets]"}, {ControlId::Command6, "[Minimize]"},
    };
    auto bracketed = [&] {
        std::vector<std::string> found;
        for (int y = 1; y < 9; ++y) {
            const std::string row = terminal.Last().Row(y);
            for (std::size_t open = row.find('['); open != std::string::npos; open = row.find('[', open + 1))
                found.push_back(row.substr(open, row.find(']', open) - open + 1));
        }
        return found;
    };
    for (const auto& [control, shown] : order) {
        Key(Key::Tab);
        Settle(0.1);
        EXPECT_EQ(engine.Focus(), control);
        EXPECT_EQ(bracketed(), std::vector<std::string>{shown});
        EXPECT_EQ(terminal.Last().cursor, std::nullopt) << "no caret while a button has the focus";
    }
    Key(Key::Tab);
    Settle(0.1);
    EXPECT_EQ(engine.Focus(), ControlId::Text1);
    EXPECT_TRUE(bracketed().empty());
    EXPECT_NE(terminal.Last().cursor, std::nullopt);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Key(Key::BackTab);
        Settle(0.1);
        EXPECT_EQ(engine.Focus(), it->first);
    }
    // Arrow keys on a button move the focus as Tab and Shift-Tab do.
    Key(Key::Right);
    Settle(0.1);
    EXPECT_EQ(engine.Focus(), ControlId::Command2);
    Key(Key::Up);
    Settle(0.1);
    EXPECT_EQ(engine.Focus(), ControlId::Command1);
}

TEST_F(IdleScreenTest, TypingEditsTheReasonAsAMultiLineBox) {
    Type(u"gone");
    Key(Key::Enter);
    Type(u"to lunchx");
    Key(Key::Backspace);
    Type(u" é中");  // in Windows-1252 and not
    Settle(0.1);
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\ngone\r\nto lunch é?");
    EXPECT_EQ(terminal.Last().Row(3).rfind("│╶─to lunch é?  ", 0), 0u);
    EXPECT_TRUE(Posted().empty()) << "Enter in the text box presses no button";

    // With a button focused, typing changes nothing and Enter presses the button instead.
    Key(Key::Tab);
    Type(u"abc");
    Key(Key::Backspace);
    Settle(0.1);
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\ngone\r\nto lunch é?");
}

TEST_F(IdleScreenTest, EnterAndSpacePressTheFocusedButtonAndTheLinesReachTheRoomWithTheirPauses) {
    Type(u"gone to lunch");
    FocusOn(ControlId::Command1);
    const double pressed = desktop.Clock().Now();
    std::vector<double> arrived;
    client.Chat().SetRoomLineListener(
        [&](WindowHandle, const auto&) { arrived.push_back(desktop.Clock().Now()); });
    Key(Key::Enter);
    Settle(2);
    const std::u16string reason = u"Reason for idle\r\ngone to lunch";
    EXPECT_EQ(Posted(),
              (std::vector<std::string>{ToAnsi(IdleHeader()), ToAnsi(StartReasonLine(reason, u"0"))}));
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_LT(arrived[0] - pressed, 0.1);
    EXPECT_GE(arrived[1] - arrived[0], 0.5);
    EXPECT_LE(arrived[1] - arrived[0], 1.5);
    // Inside Start's pause the screen showed the header but not yet the reason line.
    const std::vector<std::string> before = {
        "OnlineHost: *** You are in \"Town Square\". ***",
        "Idler: ‹› mossydrumz idle¹·º ‹› Load ‹›",
        "Idler: ‹› Get it at: www.mossydrumz.net ‹›",
        "Idler: ‹› mossydrumz idle¹·º ‹›",
    };
    EXPECT_EQ(Transcript((arrived[0] + arrived[1]) / 2), before);
    // Then the reason line, its second line under the start of the text; the status line shows idle.
    std::vector<std::string> after = before;
    after.push_back("Idler: ‹› Reason for idle");
    after.push_back("       gone to lunch‹› 0 ‹›");
    EXPECT_EQ(Transcript(), after);
    EXPECT_TRUE(Shows(" idle: on   next announcement in 49 s   next count 1"));

    Key(Key::Tab);
    terminal.At(desktop.Clock().Now(), InputEvent::Type(U' '));
    Settle(0.2);
    EXPECT_EQ(Posted().back(), ToAnsi(NoLongerIdleNotice()));
    EXPECT_TRUE(Shows(" idle: off   next count 0"));
}

TEST_F(IdleScreenTest, ASecondOfTheCountdownChangesOnlyItsDigitAndAnAnnouncementOnlyTheRoomAndStatus) {
    FocusOn(ControlId::Command1);
    Key(Key::Enter);
    Settle(2);
    const int statusRow = terminal.Height() - 1;
    const std::string marker = " next announcement in ";
    ASSERT_TRUE(Shows(marker));
    // Just after a whole second, so the next one is a second away on every screen compared.
    engine.RunFor(std::fmod(*engine.Sim().SecondsToNextTick(), 1.0) + 0.05);
    const Screen before = terminal.Last();
    const int digits = static_cast<int>(before.Row(statusRow).find(marker) + marker.size());
    engine.RunFor(1);
    EXPECT_EQ(ChangedRuns(before, terminal.Last()), (std::vector<CellRun>{{digits + 1, statusRow, 1}}))
        << before.Row(statusRow) << "\n"
        << terminal.Last().Row(statusRow);

    // The announcement: new room lines and the status line; the window above the room stays as it was.
    const Screen waiting = terminal.Last();
    const std::size_t lines = client.Chat().RoomLineCount(room);
    engine.RunFor(*engine.Sim().SecondsToNextTick() + 2);
    ASSERT_GT(client.Chat().RoomLineCount(room), lines);
    const std::vector<CellRun> runs = ChangedRuns(waiting, terminal.Last());
    ASSERT_FALSE(runs.empty());
    for (const CellRun& run : runs)
        EXPECT_GE(run.y, view.TranscriptArea().y) << "a change at " << run.x << "," << run.y;
}

TEST_F(IdleScreenTest, KeysAndClicksAreHandledInsideAPause) {
    // Start, and Stop pressed during Start's one-second pause: Stop runs to its end inside it.
    FocusOn(ControlId::Command1);
    Key(Key::Enter);
    Key(Key::Tab, 0.4);
    Key(Key::Enter, 0.4);
    Settle(2);
    EXPECT_EQ(Posted(), (std::vector<std::string>{ToAnsi(IdleHeader()), ToAnsi(NoLongerIdleNotice()),
                                                  ToAnsi(StartReasonLine(u"Reason for idle\r\n", u"0"))}));
    EXPECT_EQ(engine.Text(ControlId::Label1), u"1");
    EXPECT_TRUE(engine.Timer1Enabled());
    // The screen was painted all through the pause.
    ASSERT_NE(terminal.At(desktop.Clock().Now() - 1.5), nullptr);
}

TEST_F(IdleScreenTest, ClicksPressButtonsFocusThemAndPlaceTheCaret) {
    Click(On(ControlId::Command2));
    Settle(0.2);
    EXPECT_EQ(Posted(), std::vector<std::string>{ToAnsi(NoLongerIdleNotice())});
    EXPECT_EQ(engine.Focus(), ControlId::Command2);

    // Down on Start, up on Stop: no click, as on any button.
    terminal.At(
        desktop.Clock().Now(),
        InputEvent::Mouse(InputEvent::Kind::MouseDown, On(ControlId::Command1).x, On(ControlId::Command1).y));
    terminal.At(desktop.Clock().Now(), InputEvent::Mouse(InputEvent::Kind::MouseUp, On(ControlId::Command2).x,
                                                         On(ControlId::Command2).y));
    Settle(2);
    EXPECT_EQ(Posted().size(), 1u);

    // A click on the text box focuses it, the caret where it was clicked.
    const CellRect& text = engine.Geometry().textArea;
    Click({text.x + 6, text.y});
    Type(u"_");
    Settle(0.1);
    EXPECT_EQ(engine.Focus(), ControlId::Text1);
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason_ for idle\r\n");
    // Clicks on the background, or outside the window, press nothing.
    Click({engine.Geometry().client.x, engine.Geometry().client.Bottom() - 1});
    Click({90, 5});
    Settle(1);
    EXPECT_EQ(Posted().size(), 1u);
    EXPECT_EQ(engine.Focus(), ControlId::Text1);
}

TEST_F(IdleScreenTest, MinimizeFoldsTheWindowToItsTitleUntilAKeyOrAClickOnItBringsItBack) {
    auto folded = [&] {
        return terminal.Last().Row(1).empty() && terminal.Last().Row(0) == " mossydrumz idle 1.0 by Drumz";
    };
    FocusOn(ControlId::Command6);
    Key(Key::Enter);
    Settle(0.2);
    EXPECT_TRUE(folded());
    EXPECT_EQ(Posted(), std::vector<std::string>{ToAnsi(MiniNotice())});
    // A click below the title finds no window there.
    Click(On(ControlId::Command1));
    Settle(0.2);
    EXPECT_TRUE(folded());
    // A key brings it back, and is used up doing so.
    Type(u"x");
    Settle(0.2);
    EXPECT_FALSE(folded());
    EXPECT_EQ(engine.Focus(), ControlId::Command6);
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\n");

    Click(On(ControlId::Command6));
    Settle(0.2);
    EXPECT_TRUE(folded());
    Click({5, 0});
    Settle(0.2);
    EXPECT_FALSE(folded());
    EXPECT_EQ(Posted(), (std::vector<std::string>{ToAnsi(MiniNotice()), ToAnsi(MiniNotice())}));
}

// While a box is open the program waits inside it, so what a person does then is scripted beforehand.
TEST_F(IdleScreenTest, AMessageBoxIsModalTitledReadAndClosedByItsOk) {
    FocusOn(ControlId::Command3);
    const double t = desktop.Clock().Now();
    terminal.At(t, Press(Key::Enter));
    // The window's buttons cannot be pressed, by key or by mouse, nor its reason typed into.
    terminal.At(t + 0.5, Press(Key::Tab));
    terminal.At(t + 0.5, InputEvent::Mouse(InputEvent::Kind::MouseDown, On(ControlId::Command1).x,
                                           On(ControlId::Command1).y));
    terminal.At(t + 0.5, InputEvent::Mouse(InputEvent::Kind::MouseUp, On(ControlId::Command1).x,
                                           On(ControlId::Command1).y));
    terminal.At(t + 0.5, InputEvent::Type(U'a'));
    terminal.At(t + 3, Press(Key::Enter));
    std::vector<double> arrived;
    client.Chat().SetRoomLineListener(
        [&](WindowHandle, const auto&) { arrived.push_back(desktop.Clock().Now()); });
    Settle(4);

    EXPECT_EQ(Posted(), std::vector<std::string>{ToAnsi(GreetsReadNotice())});
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_GE(arrived[0], t + 3);
    EXPECT_EQ(engine.Focus(), ControlId::Command3);
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\n");

    const Tui::Screen& open = *terminal.At(t + 2.9);
    const BoxGeometry box = LayOutMessageBox(100, 24, GreetingsText());
    EXPECT_EQ(Slice(open, CellRect{box.title.x, box.title.y, 6, 1}), " Read ");
    EXPECT_EQ(open.At(box.title.x, box.title.y).style, FormStyles::kTitle);
    EXPECT_NE(open.Text().find("SkaterDude77, xXLiLMiSsXx"), std::string::npos);
    EXPECT_EQ(Slice(open, box.ok), "  [OK]  ");
    EXPECT_EQ(open.cursor, std::nullopt);
    EXPECT_FALSE(Shows("SkaterDude77"));

    // Read, by mouse, closed by a click on OK.
    const double r = desktop.Clock().Now();
    const BoxGeometry read = LayOutMessageBox(100, 24, ReadmeText(settings.getItAt));
    Click(On(ControlId::Command4));
    terminal.At(r + 1, InputEvent::Mouse(InputEvent::Kind::MouseDown, read.ok.x + 3, read.ok.y));
    terminal.At(r + 1, InputEvent::Mouse(InputEvent::Kind::MouseUp, read.ok.x + 3, read.ok.y));
    Settle(2);
    EXPECT_NE(terminal.At(r + 0.9)->Text().find("Thank you for downloading"), std::string::npos);
    EXPECT_EQ(engine.Sim().OpenMessageBox(), 0u);
    EXPECT_EQ(Posted(), (std::vector<std::string>{ToAnsi(GreetsReadNotice()), ToAnsi(ReadmeReadNotice())}));
}

TEST_F(IdleScreenTest, ABoxTooTallForTheTerminalScrollsItsText) {
    terminal.Resize(80, 14);
    FocusOn(ControlId::Command4);
    const double t = desktop.Clock().Now();
    terminal.At(t, Press(Key::Enter));
    for (int i = 0; i < 5; ++i)
        terminal.At(t + 1, Press(Key::PageDown));
    terminal.At(t + 2, Press(Key::Escape));
    Settle(3);
    const std::string top = terminal.At(t + 0.9)->Text(), bottom = terminal.At(t + 1.9)->Text();
    EXPECT_NE(top.find("Thank you for downloading"), std::string::npos);
    EXPECT_EQ(top.find("see you in the chat rooms"), std::string::npos);
    EXPECT_NE(top.find("▼"), std::string::npos);
    EXPECT_EQ(bottom.find("Thank you for downloading"), std::string::npos);
    EXPECT_NE(bottom.find("see you in the chat rooms"), std::string::npos);
    EXPECT_EQ(Posted(), std::vector<std::string>{ToAnsi(ReadmeReadNotice())});
}

TEST_F(IdleScreenTest, ACloseRequestPostsUnloadAndGetItAndEndsTheProgram) {
    for (const InputEvent& request : {Press(Key::Interrupt), InputEvent{InputEvent::Kind::CloseRequest}}) {
        SCOPED_TRACE(request.kind == InputEvent::Kind::CloseRequest ? "signal" : "Ctrl-C");
        // A fresh program for each way of asking.
        SimWindowSystem d;
        d.Clock().SetClock(36000.2);
        AolAutomation::ScopedWindowSystem s{d};
        AolAutomation::FakeClient::SimClientHost h{d};
        AolAutomation::FakeClient::ClientModel c{h};
        c.ShowWelcome("Idler");
        const WindowHandle r = c.OpenRoom("Town Square", {"Idler"});
        TerminalFormsEngine e{d};
        Form1 f{e, settings};
        ClientRoomPicture p{c, r};
        IdleScreen v{e, p};
        ScriptedTerminal t{d, 100, 24};
        TerminalLoop l{d, v, t};
        e.Start(f);
        e.RunFor(1);
        t.At(d.Clock().Now(), request);
        e.RunFor(3);
        EXPECT_TRUE(e.Ended());
        EXPECT_EQ(c.Transcript(r),
                  (std::vector<std::string>{ToAnsi(LoadNotice()), ToAnsi(GetItNotice(settings.getItAt)),
                                            ToAnsi(UnloadNotice()), ToAnsi(GetItNotice(settings.getItAt))}));
        // No window is drawn once the program has ended.
        Screen after(100, 24);
        v.Draw(after);
        EXPECT_EQ(after.Row(0), "");
    }
}

TEST_F(IdleScreenTest, TheRoomShowsSpeakersMarkupAndScrollsBack) {
    client.MemberSays(room, "Ann", "<font color=#0000FF>hey <b>all</b>");
    Settle(0.1);
    const std::string row = "│Ann: hey all";
    ASSERT_TRUE(Shows(row));
    int y = 0;
    while (terminal.Last().Row(y).rfind(row, 0) != 0)
        ++y;
    EXPECT_EQ(terminal.Last().At(1, y).style.foreground, Colour::Black);
    EXPECT_EQ(terminal.Last().At(6, y).style.foreground, Colour::BrightBlue);
    EXPECT_FALSE(terminal.Last().At(6, y).style.bold);
    EXPECT_TRUE(terminal.Last().At(10, y).style.bold);

    // A long line wraps under the start of its text; the newest row is at the bottom.
    const std::string words(150, 'w');
    client.MemberSays(room, "Bob", words);
    for (int i = 1; i <= 12; ++i)
        client.MemberSays(room, "Bob", "line " + std::to_string(i));
    Settle(0.1);
    EXPECT_EQ(Transcript().back(), "Bob: line 12");
    EXPECT_EQ(Transcript().size(), 8u);
    EXPECT_EQ(Transcript().front(), "Bob: line 5");

    Key(Key::PageUp);
    Settle(0.1);
    // Seven rows back: the long line's rows, wrapped under its text, at the bottom.
    const std::vector<std::string> back = Transcript();
    ASSERT_EQ(back.size(), 8u);
    EXPECT_EQ(back[0], "Ann: hey all");
    EXPECT_EQ(back[1], "Bob: " + std::string(77, 'w'));
    EXPECT_EQ(back[2], "     " + std::string(73, 'w'));
    EXPECT_EQ(back[3], "Bob: line 1");
    EXPECT_EQ(back[7].rfind("Bob: line 5", 0), 0u);
    EXPECT_NE(back[7].find("\u25BC 7 more"), std::string::npos);
    Key(Key::PageUp);
    Key(Key::PageUp);
    Settle(0.1);
    EXPECT_TRUE(Shows("OnlineHost: *** You are in \"Town Square\". ***"));
    Key(Key::PageDown);
    Key(Key::PageDown);
    Key(Key::PageDown);
    Settle(0.1);
    EXPECT_TRUE(Shows("line 12"));
    EXPECT_FALSE(Shows("more"));
}

TEST_F(IdleScreenTest, ATerminalSmallerThanTheWindowSaysWhatItNeedsUntilItIsResized) {
    for (const auto& [width, height] : {std::pair{65, 24}, std::pair{100, 10}, std::pair{20, 3}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        terminal.Resize(width, height);
        Settle(0.1);
        Type(u"x");
        Click(On(ControlId::Command1));
        Settle(0.2);
        std::string shown = terminal.Last().Text();
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), "terminal too small: needs 66×11");
        EXPECT_FALSE(Shows("mossydrumz idle 1.0"));
        EXPECT_EQ(terminal.Last().cursor, std::nullopt);
    }
    // Nothing typed or clicked reached the window while it could not be seen.
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\n");
    EXPECT_TRUE(Posted().empty());

    terminal.Resize(66, 11);
    Settle(0.1);
    Type(u"y");
    Settle(0.2);
    EXPECT_TRUE(Shows(" mossydrumz idle 1.0 by Drumz"));
    EXPECT_FALSE(Shows("terminal too small"));
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\ny");

    // A close request still closes it while it is too small.
    terminal.Resize(40, 8);
    Settle(0.2);
    Key(Key::Interrupt);
    Settle(3);
    EXPECT_TRUE(engine.Ended());
}

// The program not yet started: a test types ahead first.
class TypeaheadTest : public IdleScreenTest {
  protected:
    void SetUp() override {}
};

TEST_F(TypeaheadTest, KeysTypedBeforeTheWindowIsShownGoToItInOrderOnceItIs) {
    // Typed while Load still runs (its one-second pause), before the window appears.
    Type(u"early");
    Key(Key::Tab);
    Key(Key::Enter);
    engine.Start(form);
    Settle(3);
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\nearly");
    EXPECT_EQ(Posted(),
              (std::vector<std::string>{ToAnsi(IdleHeader()),
                                        ToAnsi(StartReasonLine(u"Reason for idle\r\nearly", u"0"))}));
    EXPECT_EQ(engine.Focus(), ControlId::Command1);
}

TEST_F(TypeaheadTest, ACloseRequestBeforeTheWindowIsShownIsTakenAtOnceInsideLoad) {
    Type(u"x");
    terminal.At(desktop.Clock().Now(), InputEvent{InputEvent::Kind::CloseRequest});
    engine.Start(form);
    Settle(3);
    EXPECT_TRUE(engine.Ended());
    // Load's pause ran the close request: Load's second line never came.
    EXPECT_EQ(client.Transcript(room), (std::vector<std::string>{ToAnsi(LoadNotice()), ToAnsi(UnloadNotice()),
                                                                 ToAnsi(GetItNotice(settings.getItAt))}));
}

TEST_F(NoRoomScreenTest, NothingReachesAnyoneYetTheCounterAdvances) {
    EXPECT_TRUE(Shows("No chat room is open"));
    EXPECT_TRUE(Shows("no chat room open"));
    FocusOn(ControlId::Command1);
    Key(Key::Enter);
    Settle(2);
    Key(Key::Enter);
    Settle(2);
    EXPECT_EQ(engine.Text(ControlId::Label1), u"2");
    EXPECT_TRUE(Shows(" idle: on   next announcement in"));
    EXPECT_TRUE(Shows("next count 2"));
    engine.RunFor(50);
    EXPECT_EQ(engine.Text(ControlId::Label1), u"3");
}

}  // namespace
}  // namespace AolIdle::Tui
