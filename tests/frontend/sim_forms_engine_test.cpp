/*
 * Runs the simulated forms engine on an in-memory window system and checks what it builds, which
 * events it raises and when. A spy stands in for the program behind the form: the engine calls it,
 * it notes the event and the simulated time, and a callback set by the test may then call back
 * into the engine. Most tests start the engine, queue messages or schedule work on the clock, run
 * the loop for some simulated seconds and compare the spy's list. Time passes on the simulated
 * clock, so waits of minutes cost nothing and the expected times can be worked out by hand.
 */
#include "platform/simforms/sim_forms_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/backend.h"
#include "client/pause.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "support/side_by_side.h"

namespace AolIdle {
namespace {

using namespace AolAutomation;
using AolAutomation::Sim::SimWindowSystem;

// Records each event it is raised with, and runs what a test hands it for an event.
class SpyEvents final : public FormEvents {
  public:
    void Load() override { Happen("Load"); }
    void CloseRequest() override { Happen("CloseRequest"); }
    void Click(ControlId control) override {
        Happen(std::string("Click ") + std::string(Form1Control(control).name));
    }
    void Timer1Tick() override { Happen("Tick"); }

    // A test may also push its own marker here, such as "resumed", to show that code after a wait
    // was reached.
    std::vector<std::string> events;
    // Happen adds to this in step with events, so index 0 is the time of Load. The two stop
    // matching once a test clears events or pushes a marker of its own.
    std::vector<double> clocks;
    std::function<void(const std::string&)> on;
    // Happen reads the clock through this pointer, so it must be set before the first event; the
    // fixture's constructor does that.
    SimWindowSystem* desktop = nullptr;

  private:
    // The event is noted before the callback runs, because the callback may end the program and
    // unwind past this call; the event is then still on the list.
    void Happen(std::string event) {
        events.push_back(event);
        clocks.push_back(desktop->Clock().Now());
        if (on) on(event);
    }
};

class SimFormsEngineTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the form already exists when the clock is
    // set. Load has not been raised yet; it waits for Start.
    SimFormsEngineTest() {
        desktop.Clock().SetClock(36000.2);
        spy.desktop = &desktop;
    }
    // Queues the message without handling it. The test must run the loop afterwards before the spy
    // can see a result.
    void Post(ControlId control, std::uint32_t message = BM_CLICK) {
        desktop.PostMessageA(engine.ControlWindow(control), message, 0, 0);
    }
    // The spy's events after Load.
    std::vector<std::string> After() const { return {spy.events.begin() + 1, spy.events.end()}; }

    // The order of these members matters. The engine holds on to the desktop and is declared last,
    // so it is destroyed first, while the desktop and the spy still exist.
    SimWindowSystem desktop;
    // ClickWin, Pause, SetText and GetText take no window system as an argument; this scope is
    // what points them at the test's desktop.
    ScopedWindowSystem scope{desktop};
    SpyEvents spy;
    SimFormsEngine engine{desktop};
};

// Start is not called here: the window and its controls exist, with texts and positions, as soon
// as the engine is constructed.
TEST_F(SimFormsEngineTest, WindowIsBuiltFromTheLayoutInPixels) {
    const WindowHandle form = engine.Form();
    EXPECT_EQ(desktop.Windows().WindowText(form), "mossydrumz idle 1.0 by Drumz");
    EXPECT_EQ(desktop.Windows().Bounds(form), (Sim::Rect{170, 170, 256, 65}));
    EXPECT_EQ(desktop.Windows().Parent(form), 0u);
    std::uint32_t process = 0;
    desktop.GetWindowThreadProcessId(form, &process);
    EXPECT_EQ(process, Sim::kProgramProcess);

    struct Child {
        const char* className;
        const char* caption;
        Sim::Rect rect;
    };
    // In Tab order, as the window system lists the children.
    const Child expected[] = {
        {"Edit", "Reason for idle\r\n", {8, 0, 121, 33}},
        {"Button", "Start", {24, 40, 41, 17}},
        {"Button", "Stop", {72, 40, 41, 17}},
        {"Button", "Read", {200, 8, 49, 17}},
        {"Button", "Exit", {200, 40, 49, 17}},
        {"Static", "0", {392, 8, 9, 17}},
        {"Button", "Greets", {144, 8, 49, 17}},
        {"Button", "Minimize", {144, 40, 49, 17}},
    };
    const auto children = desktop.Windows().Children(form);
    // Stops the test on a different count, since the loop below uses one index for the children,
    // the expected rows and kForm1Controls.
    ASSERT_EQ(children.size(), std::size(expected));
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(desktop.Windows().ClassName(children[i]), expected[i].className) << i;
        EXPECT_EQ(desktop.Windows().WindowText(children[i]), expected[i].caption) << i;
        EXPECT_EQ(desktop.Windows().Bounds(children[i]), expected[i].rect) << i;
        // Ties the order of kForm1Controls to the order of the child windows, so a control added
        // or moved in the table needs the same change in the rows above.
        EXPECT_EQ(children[i], engine.ControlWindow(kForm1Controls[i].id)) << i;
    }
}

TEST_F(SimFormsEngineTest, LoadRunsBeforeTheWindowIsShown) {
    // Starts as true, so the test also fails if the callback never runs.
    bool visibleInLoad = true;
    spy.on = [&](const std::string&) { visibleInLoad = desktop.IsWindowVisible(engine.Form()); };
    engine.Start(spy);
    EXPECT_EQ(spy.events, (std::vector<std::string>{"Load"}));
    EXPECT_FALSE(visibleInLoad);
    EXPECT_TRUE(desktop.IsWindowVisible(engine.Form()));
}

TEST_F(SimFormsEngineTest, ButtonsClickOnBmClickSentOrPostedAndOnAMouseClick) {
    engine.Start(spy);
    struct Button {
        const char* caption;
        const char* event;
    };
    // The captions do not follow the control numbers from left to right: Greets is Command3, while
    // Read is Command4.
    const Button buttons[] = {{"Start", "Click Command1"},  {"Stop", "Click Command2"},
                              {"Greets", "Click Command3"}, {"Read", "Click Command4"},
                              {"Exit", "Click Command5"},   {"Minimize", "Click Command6"}};
    struct Way {
        const char* name;
        std::function<void(WindowHandle)> press;
    };
    const Way ways[] = {
        {"BM_CLICK sent", [&](WindowHandle b) { desktop.SendMessageA(b, BM_CLICK, 0, 0); }},
        {"BM_CLICK posted",
         [&](WindowHandle b) {
             desktop.PostMessageA(b, BM_CLICK, 0, 0);
             // A posted click waits in the queue until the loop runs; the sent click above is
             // handled before SendMessageA returns.
             engine.RunFor(1);
         }},
        {"mouse click", [&](WindowHandle b) { ClickWin(b); }},
    };
    for (const Way& way : ways) {
        for (const Button& button : buttons) {
            // Drops Load on the first pass and the previous button's event on later ones, so the
            // comparison below also catches a press that raises two clicks.
            spy.events.clear();
            way.press(desktop.FindWindowExA(engine.Form(), 0, "Button", button.caption));
            EXPECT_EQ(spy.events, (std::vector<std::string>{button.event}))
                << way.name << " " << button.caption;
        }
    }
    // A button that is let go without having been pressed is no click.
    spy.events.clear();
    desktop.SendMessageA(engine.ControlWindow(ControlId::Command1), WM_LBUTTONUP, 0, 0);
    // An edit box and a label are not buttons, so BM_CLICK raises nothing for them.
    desktop.SendMessageA(engine.ControlWindow(ControlId::Text1), BM_CLICK, 0, 0);
    desktop.SendMessageA(engine.ControlWindow(ControlId::Label1), BM_CLICK, 0, 0);
    EXPECT_TRUE(spy.events.empty());
}

TEST_F(SimFormsEngineTest, ADisabledWindowOrButtonTakesNoClick) {
    engine.Start(spy);
    desktop.Windows().SetEnabled(engine.ControlWindow(ControlId::Command1), false);
    Post(ControlId::Command1);
    Post(ControlId::Command2);
    engine.RunFor(1);
    // Command2 itself stays enabled here; disabling the form alone must be enough to drop its
    // click. The single Command2 expected below comes from the first round.
    desktop.Windows().SetEnabled(engine.Form(), false);
    Post(ControlId::Command2);
    engine.RunFor(1);
    EXPECT_EQ(After(), (std::vector<std::string>{"Click Command2"}));
}

TEST_F(SimFormsEngineTest, TimerTicksArriveAsPostedWmTimerEvery50Seconds) {
    engine.Start(spy);
    desktop.Clock().SetClock(36100);
    // Enabled at 36100, so ticks are due at 36150 and 36200. Had the second call at 36120 begun a
    // new period, the first tick would have come at 36170.
    engine.SetTimer1Enabled(true);
    engine.RunFor(20);
    engine.SetTimer1Enabled(true);  // again, while it runs: the period goes on
    engine.RunFor(100);             // to 36220
    engine.SetTimer1Enabled(false);
    engine.RunFor(10);
    engine.SetTimer1Enabled(true);  // from 36230 afresh
    engine.RunFor(60);
    EXPECT_EQ(After(), (std::vector<std::string>{"Tick", "Tick", "Tick"}));
    const std::vector<double> expected = {36150, 36200, 36280};
    // Four times: Load and three ticks. The loop below skips Load with i + 1.
    ASSERT_EQ(spy.clocks.size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(spy.clocks[i + 1], expected[i], 0.02) << i;

    std::size_t timers = 0;
    // The form receives other messages too, so the WM_TIMER ones are picked out and counted; the
    // count shows that no tick reached the window without becoming an event, or the reverse.
    for (const auto& received : desktop.Windows().Received(engine.Form())) {
        if (received.message != WM_TIMER) continue;
        ++timers;
        EXPECT_TRUE(received.posted);
        EXPECT_EQ(received.wParam, SimFormsEngine::kTimer1Id);
    }
    EXPECT_EQ(timers, 3u);
}

TEST_F(SimFormsEngineTest, TimeToTheNextTickFollowsTheTimersPeriod) {
    engine.Start(spy);
    desktop.Clock().SetClock(36100);
    EXPECT_EQ(engine.SecondsToNextTick(), std::nullopt);
    engine.SetTimer1Enabled(true);
    engine.RunFor(20);
    ASSERT_TRUE(engine.SecondsToNextTick().has_value());
    // The clock is at 36120 and the tick is due at 36150, which leaves 30 seconds.
    EXPECT_NEAR(*engine.SecondsToNextTick(), 30, 0.02);
    engine.SetTimer1Enabled(true);  // running already: the period goes on
    EXPECT_NEAR(*engine.SecondsToNextTick(), 30, 0.02);
    engine.RunFor(40);  // past the tick at 36150
    // The clock is now at 36160 and the next tick is due at 36200, counted from the last tick.
    EXPECT_NEAR(*engine.SecondsToNextTick(), 40, 0.02);
    engine.SetTimer1Enabled(false);
    EXPECT_EQ(engine.SecondsToNextTick(), std::nullopt);
    engine.SetTimer1Enabled(true);
    EXPECT_NEAR(*engine.SecondsToNextTick(), 50, 0.02);
}

// Stop and Start handled just before a tick that is already queued: that tick belongs to the run of the timer
// that was stopped, and the new run ticks 50 s after it began.
TEST_F(SimFormsEngineTest, DisablingTheTimerDropsATickAlreadyWaiting) {
    engine.Start(spy);
    desktop.Clock().SetClock(36100);
    // Stops and restarts the timer from inside the click's handler, while the tick for 36150 is
    // still in the queue behind it.
    spy.on = [&](const std::string& event) {
        if (event != "Click Command2") return;
        engine.SetTimer1Enabled(false);
        engine.SetTimer1Enabled(true);
    };
    // The click is queued in the same instant as the tick, just before it.
    desktop.Clock().ScheduleAfter(50, [&] { Post(ControlId::Command2); });
    // Enabled after the click was scheduled, so that both fall due at 36150 with the click first.
    // The restart at 36150 puts the next tick at 36200, within the 120 seconds run here; a stale
    // tick would show up as a second "Tick".
    engine.SetTimer1Enabled(true);
    engine.RunFor(120);
    EXPECT_EQ(After(), (std::vector<std::string>{"Click Command2", "Tick"}));
    ASSERT_EQ(spy.clocks.size(), 3u);
    EXPECT_NEAR(spy.clocks[2], 36200, 0.02);
}

TEST_F(SimFormsEngineTest, MessageBoxIsModalUntilClosed) {
    engine.Start(spy);
    struct Closer {
        const char* name;
        std::function<void()> close;
    };
    const Closer closers[] = {
        {"OK posted BM_CLICK",
         [&] {
             desktop.PostMessageA(desktop.FindWindowExA(engine.OpenMessageBox(), 0, "Button", "OK"), BM_CLICK,
                                  0, 0);
         }},
        {"OK clicked", [&] { ClickWin(desktop.FindWindowExA(engine.OpenMessageBox(), 0, "Button", "OK")); }},
        {"box posted WM_CLOSE", [&] { desktop.PostMessageA(engine.OpenMessageBox(), WM_CLOSE, 0, 0); }},
        {"engine call", [&] { engine.CloseMessageBox(); }},
    };
    for (const Closer& closer : closers) {
        WindowHandle box = 0;
        bool formEnabledWhileOpen = true;
        // Scheduled beforehand because ShowMessageBox does not return until the box is closed; the
        // closer has to run from the clock while the box waits.
        desktop.Clock().ScheduleAfter(3, [&] {
            box = engine.OpenMessageBox();
            formEnabledWhileOpen = desktop.Windows().IsEnabled(engine.Form());
            closer.close();
        });
        const double opened = desktop.Clock().Now();
        engine.ShowMessageBox(u"Read", u"caf\u00E9 \u2039\u203A");
        const double returned = desktop.Clock().Now();

        EXPECT_NEAR(returned - opened, 3, 0.05) << closer.name;
        // Without this, a box that never opened would leave 0 here, and the check that its window
        // is gone would prove nothing.
        ASSERT_NE(box, 0u) << closer.name;
        EXPECT_FALSE(desktop.Windows().IsWindow(box)) << closer.name;
        EXPECT_EQ(engine.OpenMessageBox(), 0u) << closer.name;
        EXPECT_FALSE(formEnabledWhileOpen) << closer.name;
        EXPECT_TRUE(desktop.Windows().IsEnabled(engine.Form())) << closer.name;
    }
}

TEST_F(SimFormsEngineTest, MessageBoxWindowCarriesTitleTextAndOk) {
    engine.Start(spy);
    std::vector<std::string> seen;
    // The box's windows exist just while it is open, so their texts are copied into strings here
    // and compared after it has closed.
    desktop.Clock().ScheduleAfter(1, [&] {
        const WindowHandle box = engine.OpenMessageBox();
        seen.push_back(desktop.Windows().ClassName(box));
        seen.push_back(desktop.Windows().WindowText(box));
        for (WindowHandle child : desktop.Windows().Children(box))
            seen.push_back(desktop.Windows().ClassName(child) + ": " + desktop.Windows().WindowText(child));
        // The children of 0 are the top-level windows, topmost first.
        seen.push_back(desktop.Windows().Children(0).front() == box ? "on top" : "below");
        engine.CloseMessageBox();
    });
    // The text goes in as UTF-16 and is held by the window in Windows-1252: U+00E9 becomes E9,
    // U+2039 becomes 8B and U+203A becomes 9B.
    engine.ShowMessageBox(u"Read", u"caf\u00E9 \u2039\u203A");
    EXPECT_TRUE(TestSupport::SideBySide(
        {"#32770", "Read", "Static: caf\xE9 \x8B\x9B", "Button: OK", "on top"}, seen));
}

TEST_F(SimFormsEngineTest, ABoxNothingCanCloseIsAnError) {
    engine.Start(spy);
    // Nothing is scheduled and no message is waiting, so no amount of simulated time could close
    // the box; the engine throws instead of looping forever. The two checks after it show that the
    // box is removed and the form enabled again even when the call leaves by an exception.
    EXPECT_THROW(engine.ShowMessageBox(u"Read", u"forever"), std::logic_error);
    EXPECT_EQ(engine.OpenMessageBox(), 0u);
    EXPECT_TRUE(desktop.Windows().IsEnabled(engine.Form()));
}

// A click whose handler waits; during the wait the window is asked to close, and the close request ends.
TEST_F(SimFormsEngineTest, EndingInsideAWaitUnwindsAndTheWaiterNeverResumes) {
    engine.Start(spy);
    spy.on = [&](const std::string& event) {
        if (event == "Click Command1") {
            // Left running on purpose, so the checks below can show that ending the program stops
            // it.
            engine.SetTimer1Enabled(true);
            // Falls due 2 seconds into the 5-second pause, so the close request is raised while
            // the click's handler is still on the stack and the spy's callback is entered a second
            // time.
            desktop.Clock().ScheduleAfter(2, [&] { engine.RequestClose(); });
            Pause(5);
            spy.events.push_back("resumed");
        }
        if (event == "CloseRequest") engine.EndProgram();
    };
    // Both handles are kept from before the end, because engine.Form() gives 0 afterwards.
    const WindowHandle form = engine.Form();
    const WindowHandle start = engine.ControlWindow(ControlId::Command1);
    desktop.SendMessageA(start, BM_CLICK, 0, 0);  // from outside any loop: the end stops here

    EXPECT_EQ(After(), (std::vector<std::string>{"Click Command1", "CloseRequest"}));
    EXPECT_TRUE(engine.Ended());
    EXPECT_FALSE(desktop.Windows().IsWindow(form));
    EXPECT_FALSE(desktop.Windows().IsWindow(start));
    EXPECT_EQ(engine.Form(), 0u);
    EXPECT_FALSE(engine.Timer1Enabled());

    // 200 seconds would hold four timer periods and the rest of the pause, so a surviving timer or
    // waiter would add to the list. Both ways of running the loop are tried.
    desktop.RunFor(200);
    engine.RunFor(200);
    EXPECT_EQ(After().size(), 2u);
}

TEST_F(SimFormsEngineTest, EndingWhileABoxIsOpenTakesTheBoxAlong) {
    engine.Start(spy);
    WindowHandle box = 0;
    spy.on = [&](const std::string& event) {
        if (event == "Click Command3") {
            engine.ShowMessageBox(u"Read", u"greets");
            spy.events.push_back("box returned");
        }
        if (event == "CloseRequest") engine.EndProgram();
    };
    // Runs while ShowMessageBox is waiting. The box has disabled the form, yet a WM_CLOSE posted
    // to it still arrives as a close request, and the handler ends the program from inside the
    // box's loop.
    desktop.Clock().ScheduleAfter(1, [&] {
        box = engine.OpenMessageBox();
        desktop.PostMessageA(engine.Form(), WM_CLOSE, 0, 0);
    });
    Post(ControlId::Command3);
    engine.RunFor(10);
    EXPECT_EQ(After(), (std::vector<std::string>{"Click Command3", "CloseRequest"}));
    EXPECT_NE(box, 0u);
    EXPECT_FALSE(desktop.Windows().IsWindow(box));
    EXPECT_TRUE(engine.Ended());
}

TEST_F(SimFormsEngineTest, EndingInLoadReturnsFromStartWithTheWindowGone) {
    spy.on = [&](const std::string& event) {
        if (event == "Load") engine.EndProgram();
    };
    // Taken before Start, since the program ends within it; the handle is then used to show that a
    // message to a destroyed window gives 0 and raises no click.
    const WindowHandle start = engine.ControlWindow(ControlId::Command1);
    engine.Start(spy);
    EXPECT_TRUE(engine.Ended());
    EXPECT_EQ(desktop.FindWindowA(std::nullopt, "mossydrumz idle 1.0 by Drumz"), 0u);
    EXPECT_EQ(desktop.SendMessageA(start, BM_CLICK, 0, 0), 0);
    // Starting again after the end does nothing: the list still holds a single Load.
    engine.Start(spy);
    EXPECT_EQ(spy.events, (std::vector<std::string>{"Load"}));
}

TEST_F(SimFormsEngineTest, CloseRequestIsAnEventNotAClose) {
    engine.Start(spy);
    desktop.PostMessageA(engine.Form(), WM_CLOSE, 0, 0);
    engine.RunFor(1);
    // Raises the event directly, without running the loop, whereas the posted WM_CLOSE above
    // needed RunFor. The spy does not call EndProgram, so the window stays open after both.
    engine.RequestClose();
    EXPECT_EQ(After(), (std::vector<std::string>{"CloseRequest", "CloseRequest"}));
    EXPECT_TRUE(desktop.Windows().IsWindow(engine.Form()));
    EXPECT_FALSE(engine.Ended());
}

TEST_F(SimFormsEngineTest, TextsAreTheControlsWindowTexts) {
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\n");
    EXPECT_EQ(engine.Text(ControlId::Label1), u"0");
    // Text is checked in both directions: written through the window and read through the engine,
    // then written through the engine and read through the window. This shows that the engine
    // keeps no separate copy that could go stale.
    SetText(engine.ControlWindow(ControlId::Text1), u"caf\u00E9");
    EXPECT_EQ(engine.Text(ControlId::Text1), u"caf\u00E9");
    engine.SetText(ControlId::Label1, u"42");
    EXPECT_EQ(GetText(engine.ControlWindow(ControlId::Label1)), u"42");
}

TEST_F(SimFormsEngineTest, MinimizeMinimizesTheWindow) {
    engine.Start(spy);
    // Drives the engine's call directly; pressing the Minimize button reaches the program as Click
    // Command6, like any other button.
    engine.Minimize();
    EXPECT_TRUE(desktop.Windows().IsMinimized(engine.Form()));
}

}  // namespace
}  // namespace AolIdle
