// Waits and schedules against what happens to the time of day: midnight, daylight saving falling back and
// springing forward, and an event that runs for hours inside a wait. All of it on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/backend.h"
#include "client/pause.h"
#include "client/tracing_window_system.h"
#include "client/wait.h"
#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

constexpr double kHour = 3600;

struct ClockEvent {
    const char* name;
    double entry;  // the time of day when the wait begins
    // What happens half a second into the wait, as an event of the program.
    std::function<void(Sim::SimWindowSystem&)> happen;
    // How long the event itself lasts; the wait is over when it ends.
    double lasting = 0;
};

std::vector<ClockEvent> ClockEvents() {
    return {
        {"midnight", 86399.2, [](Sim::SimWindowSystem&) {}},
        {"the clock falls back an hour", 5400.2,
         [](Sim::SimWindowSystem& d) { d.Clock().SetClock(d.Clock().Now() - kHour); }},
        {"the clock springs forward an hour", 7199.2,
         [](Sim::SimWindowSystem& d) { d.Clock().SetClock(d.Clock().Now() + kHour); }},
        {"the clock is set back 13 hours", 43200.2,
         [](Sim::SimWindowSystem& d) { d.Clock().SetClock(d.Clock().Now() - 13 * kHour); }},
        {"an event of 13 hours across midnight", 82800.2,
         [](Sim::SimWindowSystem& d) { d.Clock().Advance(13 * kHour); }, 13 * kHour},
    };
}

// Runs `wait` with the event scheduled inside it; returns the seconds it lasted on the steady clock.
double Lasting(const ClockEvent& event, const std::function<void()>& wait) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    SetWaitLimitSeconds(2);
    desktop.Clock().SetClock(event.entry);
    desktop.Clock().ScheduleAfter(0.5, [&] { event.happen(desktop); });
    const double start = desktop.Clock().SteadyNow();
    wait();
    return desktop.Clock().SteadyNow() - start;
}

TEST(ClockSteps, APauseAndAWaitLastTheirTimeWhateverTheTimeOfDayDoes) {
    for (const ClockEvent& event : ClockEvents()) {
        SCOPED_TRACE(event.name);
        // Pause(2) from x.2 starts at x and ends 1.8 s later; an event longer than that ends it at once.
        const double pause = Lasting(event, [] { Pause(2); });
        const double limit = Lasting(event, [] {
            WaitUntil([] {
                DeliverMessages();
                return false;
            });
        });
        if (event.lasting == 0) {
            EXPECT_NEAR(pause, 1.8, 0.011);
            EXPECT_NEAR(limit, 2.0, 0.011);
        } else {
            EXPECT_NEAR(pause, 0.5 + event.lasting, 0.011);
            EXPECT_NEAR(limit, 0.5 + event.lasting, 0.011);
        }
    }
}

TEST(ClockSteps, TasksComeDueOnTheSteadyClockAndTheTimeLeftStaysTrue) {
    for (const ClockEvent& event : ClockEvents()) {
        SCOPED_TRACE(event.name);
        Sim::SimWindowSystem desktop;
        desktop.Clock().SetClock(event.entry);
        desktop.Clock().ScheduleAfter(0.5, [&] { event.happen(desktop); });
        const double start = desktop.Clock().SteadyNow();
        double ranAfter = -1;
        const Sim::SimWindowSystem::TaskId tick =
            desktop.Clock().ScheduleAfter(50, [&] { ranAfter = desktop.Clock().SteadyNow() - start; });

        desktop.RunFor(1);
        if (event.lasting == 0) {
            ASSERT_TRUE(desktop.Clock().TaskDueIn(tick).has_value());
            EXPECT_NEAR(*desktop.Clock().TaskDueIn(tick), 49, 1e-6);
        }
        desktop.RunFor(60);

        EXPECT_NEAR(ranAfter, event.lasting == 0 ? 50 : 0.5 + event.lasting, 1e-6);
    }
}

// The waits one pass of each wait asks for, with the steady clock read just before each.
struct Sleep {
    double clock;
    double seconds;
};
std::vector<Sleep> Sleeps(const std::vector<std::string>& calls) {
    std::vector<Sleep> sleeps;
    double clock = -1;
    for (const std::string& call : calls) {
        if (call.rfind("SteadySeconds() = ", 0) == 0) clock = std::stod(call.substr(18));
        if (call.rfind("WaitForMessage(", 0) == 0) sleeps.push_back({clock, std::stod(call.substr(15))});
    }
    return sleeps;
}

TEST(WaitsSleep, APauseSleepsExactlyTheTimeItHasLeftAndAWaitLooksAgainLessAndLessOften) {
    Sim::SimWindowSystem desktop;
    TracingWindowSystem trace(desktop);
    ScopedWindowSystem guard(trace);
    desktop.Clock().SetClock(100.2);
    const double start = desktop.Clock().SteadyNow();

    Pause(1);

    const std::vector<Sleep> pause = Sleeps(trace.Calls());
    ASSERT_GE(pause.size(), 2u);
    EXPECT_NEAR(pause.front().seconds, 0.8, 0.001);
    for (const Sleep& s : pause)
        EXPECT_NEAR(s.clock + s.seconds, start + 0.8, 0.001) << "asleep from " << s.clock;

    // Without a change or a message: a thousandth, then twice as long each time, up to a sixtieth of a
    // second through the first second and up to a quarter of a second after it, and never past the limit.
    SetWaitLimitSeconds(2);
    trace.Clear();
    const double waitStart = desktop.Clock().SteadyNow();
    WaitUntil([] {
        DeliverMessages();
        return false;
    });

    const std::vector<Sleep> wait = Sleeps(trace.Calls());
    ASSERT_GE(wait.size(), 8u);
    // The trace keeps the clock to the millisecond, so a look at the first second's very end may count on
    // either side of it.
    double expected = 0.001;
    double orExpected = expected;
    bool brisk = false;
    for (const Sleep& s : wait) {
        const double left = waitStart + 2 - s.clock;
        const double asked = std::abs(s.seconds - std::min(orExpected, left)) < 1e-6 ? orExpected : expected;
        EXPECT_NEAR(s.seconds, std::min(asked, left), 0.001) << "asleep from " << s.clock;
        EXPECT_LE(s.clock + s.seconds, waitStart + 2 + 0.001) << "asleep past the limit from " << s.clock;
        const double since = s.clock - waitStart;
        if (since < 1 && asked > 0.015) brisk = true;
        expected = std::min(2 * asked, since < 1 ? 0.016 : 0.25);
        orExpected = std::abs(since - 1) < 0.002 ? std::min(2 * asked, since < 1 ? 0.25 : 0.016) : expected;
    }
    EXPECT_TRUE(brisk) << "it looked every 16 ms in the first second";
    EXPECT_TRUE(std::any_of(wait.begin(), wait.end(), [](const Sleep& s) { return s.seconds > 0.249; }))
        << "it came to the quarter second after the first";
    EXPECT_NEAR(wait.back().clock + wait.back().seconds, waitStart + 2, 0.011);

    // A pause whose time is up at entry neither sleeps nor delivers.
    desktop.Clock().SetClock(200.2);
    trace.Clear();
    Pause(0);
    for (const std::string& call : trace.Calls())
        EXPECT_TRUE(call.rfind("WaitForMessage(", 0) != 0 && call != "DeliverPendingMessages()") << call;
}

TEST(WaitsSleep, WhateverEndsASleepEarlyStartsTheStepsOverFromAThousandth) {
    Sim::SimWindowSystem desktop;
    TracingWindowSystem trace(desktop);
    ScopedWindowSystem guard(trace);
    const WindowHandle own = desktop.Windows().CreateWindow(Sim::Spec("Own"));
    const WindowHandle client =
        desktop.Windows().CreateWindow(Sim::Spec("Client", "", 0, Sim::kClientProcess));
    // The sixth pass leaves a message for the program, the tenth changes the client's window.
    int passes = 0;
    WaitUntil([&] {
        DeliverMessages();
        ++passes;
        if (passes == 6) desktop.PostMessageA(own, WM_USER, 0, 0);
        if (passes == 10) desktop.Windows().SetWindowText(client, "Changed");
        return passes == 14;
    });

    std::vector<double> asked;
    for (const Sleep& s : Sleeps(trace.Calls()))
        asked.push_back(s.seconds);
    const std::vector<double> expected = {0.001, 0.002, 0.004, 0.008, 0.016, 0.016, 0.001,
                                          0.002, 0.004, 0.008, 0.001, 0.002, 0.004};
    ASSERT_EQ(asked.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(asked[i], expected[i], 1e-6) << "sleep " << i;
}

TEST(WaitsSleep, AWaitWatchesWindowChangesFromBeforeItsFirstPassUntilItEndsHoweverItEnds) {
    Sim::SimWindowSystem desktop;
    TracingWindowSystem trace(desktop);
    trace.SetKept(TracingWindowSystem::kKeepAll);
    ScopedWindowSystem guard(trace);
    SetWaitLimitSeconds(0.1);
    struct Ending {
        const char* name;
        std::function<bool()> pass;
    };
    const Ending endings[] = {
        {"found at once", [] { return true; }},
        {"at the limit", [] { return false; }},
        {"the program ends inside a pass", []() -> bool { throw std::runtime_error("ended"); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        trace.Clear();
        try {
            WaitUntil(ending.pass);
        } catch (const std::runtime_error&) {
        }
        const std::vector<std::string>& calls = trace.Calls();
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls.front(), "WatchWindowChanges()");
        EXPECT_EQ(calls.back(), "StopWatchingWindowChanges()");
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "WatchWindowChanges()"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "StopWatchingWindowChanges()"), 1);
    }
}

// On the real clock the desktop sleeps in its idle wait; these never let the real time pass.
class RealClockWaitTest : public ::testing::Test {
  protected:
    RealClockWaitTest() {
        desktop.Clock().SetIdleWait([this](double seconds) { asked.push_back(seconds); });
    }
    Sim::SimWindowSystem desktop{Sim::ClockMode::Real};
    std::vector<double> asked;
};

TEST_F(RealClockWaitTest, AWaitSleepsUntilTheNextTaskOrItsEndAndNotAtAllWhenSomethingIsWaiting) {
    desktop.WaitForMessage(0.5);
    const Sim::SimWindowSystem::TaskId task = desktop.Clock().ScheduleAfter(30, [] {});
    desktop.WaitForMessage(60);
    desktop.WaitForMessage(2);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_DOUBLE_EQ(asked[0], 0.5);
    EXPECT_NEAR(asked[1], 30, 0.1) << "the task is due first";
    EXPECT_DOUBLE_EQ(asked[2], 2);

    desktop.Clock().Cancel(task);
    desktop.Clock().ScheduleAfter(0, [] {});
    desktop.WaitForMessage(60);
    desktop.DeliverPendingMessages();
    const WindowHandle window = desktop.Windows().CreateWindow(Sim::Spec("Probe"));
    desktop.PostMessageA(window, WM_USER, 0, 0);
    desktop.WaitForMessage(60);
    desktop.WaitForMessage(0);
    EXPECT_EQ(asked.size(), 3u) << "a due task, a posted message or no time at all: no sleep";
}

// A change a watching program hears of: what happens to a window of the client or of the program.
struct WindowChange {
    const char* name;
    std::function<void(Sim::SimWindowSystem&, WindowHandle)> make;
};

std::vector<WindowChange> WindowChanges() {
    return {
        {"made",
         [](Sim::SimWindowSystem& d, WindowHandle w) {
             std::uint32_t owner = 0;
             d.GetWindowThreadProcessId(w, &owner);
             d.Windows().CreateWindow(Sim::Spec("Made", "", 0, owner));
         }},
        {"destroyed", [](Sim::SimWindowSystem& d, WindowHandle w) { d.Windows().DestroyWindow(w); }},
        {"hidden", [](Sim::SimWindowSystem& d, WindowHandle w) { d.ShowWindow(w, SW_HIDE); }},
        {"retitled", [](Sim::SimWindowSystem& d, WindowHandle w) { d.Windows().SetWindowText(w, "New"); }},
        {"retitled by WM_SETTEXT",
         [](Sim::SimWindowSystem& d, WindowHandle w) { d.SendMessageTextA(w, WM_SETTEXT, 0, "New"); }},
    };
}

TEST_F(RealClockWaitTest, AWatchedChangeOfAnotherProcesssWindowEndsTheNextWaitOnce) {
    for (const WindowChange& change : WindowChanges()) {
        SCOPED_TRACE(change.name);
        asked.clear();
        const WindowHandle client =
            desktop.Windows().CreateWindow(Sim::Spec("Client", "", 0, Sim::kClientProcess));
        desktop.WatchWindowChanges();
        change.make(desktop, client);
        desktop.WaitForMessage(60);
        EXPECT_TRUE(asked.empty()) << "the change ended the wait at once";
        desktop.WaitForMessage(60);
        EXPECT_EQ(asked.size(), 1u) << "and only the one wait after it";
        desktop.StopWatchingWindowChanges();
    }
}

TEST_F(RealClockWaitTest, NoWaitEndsForAChangeUnwatchedDeliveredOrOfTheProgramsOwnWindow) {
    struct Case {
        const char* name;
        bool watched;
        std::uint32_t owner;
        bool deliveredAfter;
    };
    const Case cases[] = {
        {"unwatched", false, Sim::kClientProcess, false},
        {"handed over by a delivery", true, Sim::kClientProcess, true},
        {"of the program's own window", true, Sim::kProgramProcess, false},
    };
    for (const Case& c : cases) {
        for (const WindowChange& change : WindowChanges()) {
            SCOPED_TRACE(std::string(c.name) + ", " + change.name);
            asked.clear();
            const WindowHandle window = desktop.Windows().CreateWindow(Sim::Spec("Window", "", 0, c.owner));
            if (c.watched) desktop.WatchWindowChanges();
            change.make(desktop, window);
            if (c.deliveredAfter) desktop.DeliverPendingMessages();
            desktop.WaitForMessage(60);
            EXPECT_EQ(asked.size(), 1u) << "the wait slept";
            if (c.watched) desktop.StopWatchingWindowChanges();
        }
    }
    // A watch that has ended reports nothing, though another is opened and closed inside it.
    asked.clear();
    const WindowHandle client =
        desktop.Windows().CreateWindow(Sim::Spec("Client", "", 0, Sim::kClientProcess));
    desktop.WatchWindowChanges();
    desktop.WatchWindowChanges();
    desktop.StopWatchingWindowChanges();
    desktop.Windows().SetWindowText(client, "Still watched");
    desktop.WaitForMessage(60);
    EXPECT_TRUE(asked.empty()) << "the outer watch still holds";
    desktop.StopWatchingWindowChanges();
    desktop.Windows().SetWindowText(client, "Unwatched");
    desktop.WaitForMessage(60);
    EXPECT_EQ(asked.size(), 1u);
}

// The client reacting to what a pass did to it (a click it answers with a window or a new caption): the wait
// looks again at once instead of sleeping its first step.
TEST_F(RealClockWaitTest, AWaitLooksAgainAtOnceWhenTheClientChangedAWindowInsideThePass) {
    struct Case {
        const char* name;
        std::function<void(Sim::SimWindowSystem&, WindowHandle icon)> react;
        bool woken;
    };
    const Case cases[] = {
        {"opens a window",
         [](Sim::SimWindowSystem& d, WindowHandle) {
             d.Windows().CreateWindow(Sim::Spec("Opened", "", 0, Sim::kClientProcess));
         },
         true},
        {"retitles its icon",
         [](Sim::SimWindowSystem& d, WindowHandle icon) { d.Windows().SetWindowText(icon, "Pressed"); },
         true},
        {"does nothing to a window", [](Sim::SimWindowSystem&, WindowHandle) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim::SimWindowSystem real(Sim::ClockMode::Real);
        std::vector<double> slept;
        real.Clock().SetIdleWait([&](double seconds) { slept.push_back(seconds); });
        ScopedWindowSystem guard(real);
        const WindowHandle icon =
            real.Windows().CreateWindow(Sim::Spec("_AOL_Icon", "", 0, Sim::kClientProcess));
        real.Windows().SetWindowProc(icon,
                                     [&](Sim::SimWindowSystem& d, WindowHandle self, const Sim::Message& m) {
                                         if (m.message == WM_LBUTTONUP) c.react(d, self);
                                         return 0;
                                     });
        int passes = 0;
        WaitUntil([&] {
            if (++passes == 1) real.SendMessageA(icon, WM_LBUTTONUP, 0, 0);
            return passes == 2;
        });
        EXPECT_EQ(slept.size(), c.woken ? 0u : 1u);
    }
}

}  // namespace
}  // namespace AolAutomation
