#include "frontend/form1.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "frontend/announcements.h"
#include "frontend/box_texts.h"
#include "platform/simforms/sim_forms_engine.h"
#include "support/side_by_side.h"
#include "tests/frontend/test_chat_room.h"

namespace AolIdle {
namespace {

using namespace AolAutomation;
using AolAutomation::Sim::SimWindowSystem;
using Testing::Bytes;
using Testing::TestChatRoom;

constexpr std::u16string_view kAddress = u"idle.example.net";
constexpr std::u16string_view kReason = u"Reason for idle\r\n";

std::u16string GetIt() {
    return GetItNotice(kAddress);
}
std::u16string Start(std::u16string_view count) {
    return StartReasonLine(kReason, count);
}
std::u16string Tick(std::u16string_view count) {
    return TimerReasonLine(kReason, count);
}

TEST(Form1Counter, StepsTheLeadingNumber) {
    struct Case {
        std::u16string before, after;
    };
    const Case cases[] = {{u"0", u"1"},
                          {u"9", u"10"},
                          {u"41", u"42"},
                          {u"199", u"200"},
                          {u"", u"1"},
                          {u"abc", u"1"},
                          {u"12abc", u"13"},
                          {u"3 4", u"4"},
                          {u"007", u"8"},
                          {u"000", u"1"},
                          {u"-5", u"1"},
                          {u"2.5", u"3"},
                          {u"99999999999999999999", u"100000000000000000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(NextCount(c.before), c.after) << TestSupport::Printable(std::u16string_view(c.before));
}

// The program on a simulated desktop with one chat room, the clock at 36000.2 when it loads.
struct IdleRig {
    IdleRig() {
        desktop.Clock().SetClock(36000.2);
        settings.getItAt = kAddress;
    }
    // Loads the window, then sets the clock to 36100.2 with nothing in the room yet.
    void Load() {
        engine.Start(form);
        desktop.Clock().SetClock(36100.2);
        room.Clear();
    }
    void Press(ControlId control) { desktop.PostMessageA(engine.ControlWindow(control), BM_CLICK, 0, 0); }
    void PressAfter(double seconds, ControlId control) {
        desktop.Clock().ScheduleAfter(seconds, [this, control] { Press(control); });
    }
    void CloseBoxAfter(double seconds) {
        desktop.Clock().ScheduleAfter(seconds, [this] {
            desktop.PostMessageA(desktop.FindWindowExA(engine.OpenMessageBox(), 0, "Button", "OK"), BM_CLICK,
                                 0, 0);
        });
    }
    ::testing::AssertionResult Posted(const std::vector<std::u16string>& expected) const {
        return TestSupport::SideBySide(Bytes(expected), room.Lines());
    }
    std::u16string Counter() { return engine.Text(ControlId::Label1); }

    SimWindowSystem desktop;
    ScopedWindowSystem scope{desktop};
    TestChatRoom room{desktop};
    Settings settings;
    SimFormsEngine engine{desktop};
    Form1 form{engine, settings};
};

// Each event that posts two lines, the clock when each arrives, and that nothing follows them: Exit
// posts its two lines and no close-request lines besides.
TEST(Form1, TwoLineEventsPauseBetweenTheirLines) {
    struct Case {
        const char* name;
        std::function<void(IdleRig&)> act;
        std::vector<std::u16string> lines;
        double first, second;
        bool ends;
    };
    const Case cases[] = {
        {"load",
         [](IdleRig& r) { r.engine.Start(r.form); },
         {LoadNotice(), GetIt()},
         36000.2,
         36001.0,
         false},
        {"Exit",
         [](IdleRig& r) {
             r.Load();
             r.Press(ControlId::Command5);
         },
         {UnloadNotice(), GetIt()},
         36100.2,
         36101.0,
         true},
        {"close request",
         [](IdleRig& r) {
             r.Load();
             r.desktop.PostMessageA(r.engine.Form(), WM_CLOSE, 0, 0);
         },
         {UnloadNotice(), GetIt()},
         36100.2,
         36100.2,
         true},
        {"Start",
         [](IdleRig& r) {
             r.Load();
             r.Press(ControlId::Command1);
         },
         {IdleHeader(), Start(u"0")},
         36100.2,
         36101.0,
         false},
        {"tick",
         [](IdleRig& r) {
             r.Load();
             r.Press(ControlId::Command1);  // the timer starts as Start ends, at 36101.0
             r.engine.RunFor(2);
             r.room.Clear();
             r.engine.RunFor(40);
         },
         {IdleHeader(), Tick(u"1")},
         36151.0,
         36151.0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleRig rig;
        c.act(rig);
        rig.engine.RunFor(40);
        EXPECT_TRUE(rig.Posted(c.lines));
        const auto clocks = rig.room.Clocks();
        ASSERT_EQ(clocks.size(), 2u);
        EXPECT_NEAR(clocks[0], c.first, 0.05);
        EXPECT_NEAR(clocks[1], c.second, 0.05);
        EXPECT_EQ(rig.engine.Ended(), c.ends);
        EXPECT_EQ(rig.desktop.FindWindowA(std::nullopt, "mossydrumz idle 1.0 by Drumz") != 0, !c.ends);
    }
}

// The rows of the state table: from Stopped (after load) or Idle (after one Start), one event.
TEST(Form1, EachEventInEachState) {
    enum class From { Stopped, Idle };
    struct Case {
        const char* name;
        From from;
        std::function<void(IdleRig&)> act;
        std::vector<std::u16string> lines;
        std::u16string counter;
        bool idle;
    };
    auto press = [](ControlId control) {
        return [control](IdleRig& r) {
            r.Press(control);
            r.engine.RunFor(3);
        };
    };
    auto pressAndClose = [](ControlId control) {
        return [control](IdleRig& r) {
            r.CloseBoxAfter(2);
            r.Press(control);
            r.engine.RunFor(3);
        };
    };
    const Case cases[] = {
        {"Start when stopped",
         From::Stopped,
         press(ControlId::Command1),
         {IdleHeader(), Start(u"0")},
         u"1",
         true},
        {"Start when idle", From::Idle, press(ControlId::Command1), {IdleHeader(), Start(u"1")}, u"2", true},
        {"tick", From::Idle, [](IdleRig& r) { r.engine.RunFor(49); }, {IdleHeader(), Tick(u"1")}, u"2", true},
        {"Stop when idle", From::Idle, press(ControlId::Command2), {NoLongerIdleNotice()}, u"0", false},
        {"Stop when stopped", From::Stopped, press(ControlId::Command2), {NoLongerIdleNotice()}, u"0", false},
        {"Greets when stopped",
         From::Stopped,
         pressAndClose(ControlId::Command3),
         {GreetsReadNotice()},
         u"0",
         false},
        {"Greets when idle",
         From::Idle,
         pressAndClose(ControlId::Command3),
         {GreetsReadNotice()},
         u"1",
         true},
        {"Read when stopped",
         From::Stopped,
         pressAndClose(ControlId::Command4),
         {ReadmeReadNotice()},
         u"0",
         false},
        {"Read when idle", From::Idle, pressAndClose(ControlId::Command4), {ReadmeReadNotice()}, u"1", true},
        {"Minimize when stopped", From::Stopped, press(ControlId::Command6), {MiniNotice()}, u"0", false},
        {"Minimize when idle", From::Idle, press(ControlId::Command6), {MiniNotice()}, u"1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleRig rig;
        rig.Load();
        if (c.from == From::Idle) {
            rig.Press(ControlId::Command1);
            rig.engine.RunFor(2);
            rig.room.Clear();
        }
        c.act(rig);
        EXPECT_TRUE(rig.Posted(c.lines));
        EXPECT_EQ(TestSupport::Printable(rig.Counter()), TestSupport::Printable(c.counter));
        EXPECT_EQ(rig.engine.Timer1Enabled(), c.idle);
        EXPECT_FALSE(rig.engine.Ended());
    }
}

// Start, two ticks, Stop, a quiet while, Start again: the count runs 0, 1, 2 and starts over at 0.
TEST(Form1, AnIdleSessionCountsAndStopStartsOver) {
    IdleRig rig;
    rig.Load();
    rig.Press(ControlId::Command1);
    rig.engine.RunFor(101);
    rig.Press(ControlId::Command2);
    rig.engine.RunFor(200);
    rig.Press(ControlId::Command1);
    rig.engine.RunFor(2);
    EXPECT_TRUE(rig.Posted({IdleHeader(), Start(u"0"), IdleHeader(), Tick(u"1"), IdleHeader(), Tick(u"2"),
                            NoLongerIdleNotice(), IdleHeader(), Start(u"0")}));
    EXPECT_EQ(rig.Counter(), u"1");
}

// A second Start 20 s into the idle spell leaves the ticks where they were.
TEST(Form1, StartWhileIdleKeepsTheTimersPeriod) {
    IdleRig rig;
    rig.Load();
    rig.Press(ControlId::Command1);
    rig.PressAfter(21, ControlId::Command1);
    rig.engine.RunFor(60);
    EXPECT_TRUE(rig.Posted({IdleHeader(), Start(u"0"), IdleHeader(), Start(u"1"), IdleHeader(), Tick(u"2")}));
    const auto clocks = rig.room.Clocks();
    ASSERT_EQ(clocks.size(), 6u);
    EXPECT_NEAR(clocks[4], 36151.0, 0.05);
}

TEST(Form1, ReasonIsTheTextAsItIsWhenTheLineIsBuilt) {
    IdleRig rig;
    rig.Load();
    const WindowHandle text1 = rig.engine.ControlWindow(ControlId::Text1);
    SetText(text1, u"brb");
    rig.Press(ControlId::Command1);
    // Typed during Start's pause, with markup and a line break; the line carries it as it is.
    const std::u16string typed = u"<font color=#00FF00>lunch</font>\r\nback at 1";
    rig.desktop.Clock().ScheduleAfter(0.5, [&] { SetText(text1, typed); });
    rig.engine.RunFor(2);
    SetText(text1, u"");
    rig.engine.RunFor(50);
    EXPECT_TRUE(
        rig.Posted({IdleHeader(), StartReasonLine(typed, u"0"), IdleHeader(), TimerReasonLine(u"", u"1")}));
}

// Events that run inside Start's one-second pause, and what Start does when it goes on.
TEST(Form1, EventsDuringStartsPause) {
    struct Case {
        const char* name;
        ControlId during;
        std::vector<std::u16string> lines;
        std::u16string counter;
        bool idle;
    };
    const Case cases[] = {
        {"second Start",
         ControlId::Command1,
         {IdleHeader(), IdleHeader(), Start(u"0"), Start(u"1")},
         u"2",
         true},
        {"Stop", ControlId::Command2, {IdleHeader(), NoLongerIdleNotice(), Start(u"0")}, u"1", true},
        {"Minimize", ControlId::Command6, {IdleHeader(), MiniNotice(), Start(u"0")}, u"1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleRig rig;
        rig.Load();
        rig.Press(ControlId::Command1);
        rig.PressAfter(0.3, c.during);
        rig.engine.RunFor(3);
        EXPECT_TRUE(rig.Posted(c.lines));
        EXPECT_EQ(rig.Counter(), c.counter);
        EXPECT_EQ(rig.engine.Timer1Enabled(), c.idle);
    }
}

// Exit or a close request inside another event's pause ends the program there: the event it
// interrupted never posts its second line, and nothing runs after.
TEST(Form1, EndingDuringAnotherEventsPause) {
    enum class Interrupted { Load, Start, Exit };
    enum class By { Exit, CloseMessage, CloseCall };
    struct Case {
        const char* name;
        Interrupted interrupted;
        By by;
        std::u16string firstLine;
    };
    const Case cases[] = {
        {"Exit during load", Interrupted::Load, By::Exit, LoadNotice()},
        {"close request during load", Interrupted::Load, By::CloseMessage, LoadNotice()},
        {"Exit during Start", Interrupted::Start, By::Exit, IdleHeader()},
        {"posted close request during Start", Interrupted::Start, By::CloseMessage, IdleHeader()},
        {"sent close request during Start", Interrupted::Start, By::CloseCall, IdleHeader()},
        {"close request during Exit", Interrupted::Exit, By::CloseMessage, UnloadNotice()},
        {"Exit during Exit", Interrupted::Exit, By::Exit, UnloadNotice()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleRig rig;
        if (c.interrupted != Interrupted::Load) rig.Load();
        const WindowHandle window = rig.engine.Form();
        rig.desktop.Clock().ScheduleAfter(0.4, [&rig, by = c.by] {
            if (by == By::Exit) rig.Press(ControlId::Command5);
            if (by == By::CloseMessage) rig.desktop.PostMessageA(rig.engine.Form(), WM_CLOSE, 0, 0);
            if (by == By::CloseCall) rig.engine.RequestClose();
        });
        if (c.interrupted == Interrupted::Load) {
            rig.engine.Start(rig.form);
        } else {
            rig.Press(c.interrupted == Interrupted::Start ? ControlId::Command1 : ControlId::Command5);
            rig.engine.RunFor(5);
        }
        rig.desktop.RunFor(200);
        EXPECT_TRUE(rig.Posted({c.firstLine, UnloadNotice(), GetIt()}));
        EXPECT_TRUE(rig.engine.Ended());
        EXPECT_FALSE(rig.desktop.Windows().IsWindow(window));
    }
}

TEST(Form1, MinimizePostsOnceTheWindowIsMinimized) {
    IdleRig rig;
    rig.Load();
    std::vector<bool> minimizedAtLine;
    rig.room.onLine = [&] {
        minimizedAtLine.push_back(rig.desktop.Windows().IsMinimized(rig.engine.Form()));
    };
    rig.Press(ControlId::Command6);
    rig.engine.RunFor(1);
    EXPECT_TRUE(rig.Posted({MiniNotice()}));
    EXPECT_EQ(minimizedAtLine, std::vector<bool>{true});
}

TEST(Form1, WithNoRoomOpenTheCounterStillAdvances) {
    IdleRig rig;
    rig.desktop.Windows().DestroyWindow(rig.room.Frame());
    rig.Load();
    rig.Press(ControlId::Command1);
    rig.engine.RunFor(101);
    EXPECT_EQ(rig.Counter(), u"3");
    EXPECT_TRUE(rig.engine.Timer1Enabled());
    rig.Press(ControlId::Command2);
    rig.engine.RunFor(1);
    EXPECT_EQ(rig.Counter(), u"0");
    EXPECT_FALSE(rig.engine.Timer1Enabled());
    EXPECT_TRUE(rig.room.Lines().empty());
}

// The window is made topmost once, after the Load lines, and appears only when Load is done.
TEST(Form1, LoadMakesTheWindowTopmostAndThenShowsIt) {
    IdleRig rig;
    TracingWindowSystem tracing(rig.desktop);
    tracing.NameHandle(rig.engine.Form(), "Form1");
    tracing.NameHandle(rig.room.Input(), "room.input");
    ScopedWindowSystem traced(tracing);
    std::vector<bool> visibleAtLine;
    rig.room.onLine = [&] { visibleAtLine.push_back(rig.desktop.IsWindowVisible(rig.engine.Form())); };

    const Sim::Rect before = rig.desktop.Windows().Bounds(rig.engine.Form());
    rig.engine.Start(rig.form);

    std::vector<std::string> placementsAndReturns;
    for (const std::string& call : tracing.Calls()) {
        if (call.starts_with("SetWindowPos(") || call.find("WM_CHAR") != std::string::npos)
            placementsAndReturns.push_back(call);
    }
    EXPECT_TRUE(TestSupport::SideBySide(
        {"SendMessageA(room.input, WM_CHAR, 13, 0) = 0", "SendMessageA(room.input, WM_CHAR, 13, 0) = 0",
         "SetWindowPos(Form1, HWND_TOPMOST, 0, 0, 0, 0, 3) = 1"},
        placementsAndReturns));
    EXPECT_TRUE(rig.desktop.Windows().IsTopmost(rig.engine.Form()));
    EXPECT_EQ(rig.desktop.Windows().Bounds(rig.engine.Form()), before);
    EXPECT_EQ(visibleAtLine, (std::vector<bool>{false, false}));
    EXPECT_TRUE(rig.desktop.IsWindowVisible(rig.engine.Form()));
}

// While the Greets or Read box is open, no button of the window does anything, and the presses are not
// kept for later; the notice follows the closing of the box.
TEST(Form1, MessageBoxesBlockTheButtons) {
    struct Case {
        const char* name;
        ControlId button;
        std::u16string text;
        std::u16string notice;
    };
    const Case cases[] = {{"Greets", ControlId::Command3, GreetingsText(), GreetsReadNotice()},
                          {"Read", ControlId::Command4, ReadmeText(kAddress), ReadmeReadNotice()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleRig rig;
        rig.Load();
        std::string title, text;
        rig.desktop.Clock().ScheduleAfter(1, [&] {
            const WindowHandle box = rig.engine.OpenMessageBox();
            title = rig.desktop.Windows().WindowText(box);
            text =
                rig.desktop.Windows().WindowText(rig.desktop.FindWindowExA(box, 0, "Static", std::nullopt));
            for (const ControlLayout& control : kForm1Controls) {
                if (control.kind == ControlKind::PushButton) rig.Press(control.id);
            }
        });
        rig.CloseBoxAfter(3);
        rig.Press(c.button);
        rig.engine.RunFor(10);

        EXPECT_EQ(title, "Read");
        EXPECT_EQ(text, ToAnsi(c.text));
        EXPECT_TRUE(rig.Posted({c.notice}));
        ASSERT_EQ(rig.room.Clocks().size(), 1u);
        EXPECT_NEAR(rig.room.Clocks()[0], 36103.2, 0.05);
        EXPECT_EQ(rig.Counter(), u"0");
        EXPECT_FALSE(rig.desktop.Windows().IsMinimized(rig.engine.Form()));
        EXPECT_FALSE(rig.engine.Ended());

        rig.room.Clear();
        rig.Press(ControlId::Command1);
        rig.engine.RunFor(2);
        EXPECT_TRUE(rig.Posted({IdleHeader(), Start(u"0")}));
    }
}

}  // namespace
}  // namespace AolIdle
