// Waits and schedules against what happens to the time of day: midnight, daylight saving falling back and
// springing forward, and an event that runs for hours inside a wait. All of it on the virtual clock.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/backend.h"
#include "client/pause.h"
#include "client/tracing_window_system.h"
#include "client/wait.h"
#include "client/win_constants.h"
#include "platform/sim/sim_desktop.h"

namespace AolAutomation {
namespace {

constexpr double kHour = 3600;

struct ClockEvent {
    const char* name;
    double entry;  // the time of day when the wait begins
    // What happens half a second into the wait, as an event of the program.
    std::function<void(Sim::SimDesktop&)> happen;
    // How long the event itself lasts; the wait is over when it ends.
    double lasting = 0;
};

std::vector<ClockEvent> ClockEvents() {
    return {
        {"midnight", 86399.2, [](Sim::SimDesktop&) {}},
        {"the clock falls back an hour", 5400.2, [](Sim::SimDesktop& d) { d.SetClock(d.Now() - kHour); }},
        {"the clock springs forward an hour", 7199.2,
         [](Sim::SimDesktop& d) { d.SetClock(d.Now() + kHour); }},
        {"the clock is set back 13 hours", 43200.2,
         [](Sim::SimDesktop& d) { d.SetClock(d.Now() - 13 * kHour); }},
        {"an event of 13 hours across midnight", 82800.2, [](Sim::SimDesktop& d) { d.Advance(13 * kHour); },
         13 * kHour},
    };
}

// Runs `wait` with the event scheduled inside it; returns the seconds it lasted on the steady clock.
double Lasting(const ClockEvent& event, const std::function<void()>& wait) {
    Sim::SimDesktop desktop;
    ScopedWindowSystem guard(desktop);
    SetWaitLimitSeconds(2);
    desktop.SetClock(event.entry);
    desktop.ScheduleAfter(0.5, [&] { event.happen(desktop); });
    const double start = desktop.SteadyNow();
    wait();
    return desktop.SteadyNow() - start;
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
        Sim::SimDesktop desktop;
        desktop.SetClock(event.entry);
        desktop.ScheduleAfter(0.5, [&] { event.happen(desktop); });
        const double start = desktop.SteadyNow();
        double ranAfter = -1;
        const Sim::SimDesktop::TaskId tick =
            desktop.ScheduleAfter(50, [&] { ranAfter = desktop.SteadyNow() - start; });

        desktop.RunFor(1);
        if (event.lasting == 0) {
            ASSERT_TRUE(desktop.TaskDueIn(tick).has_value());
            EXPECT_NEAR(*desktop.TaskDueIn(tick), 49, 1e-6);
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

TEST(WaitsSleep, APauseSleepsExactlyTheTimeItHasLeftAndAWaitAHundredthAtMost) {
    Sim::SimDesktop desktop;
    TracingWindowSystem trace(desktop);
    ScopedWindowSystem guard(trace);
    desktop.SetClock(100.2);
    const double start = desktop.SteadyNow();

    Pause(1);

    const std::vector<Sleep> pause = Sleeps(trace.Calls());
    ASSERT_GE(pause.size(), 2u);
    EXPECT_NEAR(pause.front().seconds, 0.8, 0.001);
    for (const Sleep& s : pause)
        EXPECT_NEAR(s.clock + s.seconds, start + 0.8, 0.001) << "asleep from " << s.clock;

    SetWaitLimitSeconds(0.25);
    trace.Clear();
    const double waitStart = desktop.SteadyNow();
    WaitUntil([] {
        DeliverMessages();
        return false;
    });

    const std::vector<Sleep> wait = Sleeps(trace.Calls());
    ASSERT_GE(wait.size(), 2u);
    for (const Sleep& s : wait) {
        EXPECT_LE(s.seconds, 0.01 + 1e-9) << "asleep from " << s.clock;
        EXPECT_LE(s.clock + s.seconds, waitStart + 0.25 + 0.001) << "asleep past the limit from " << s.clock;
    }

    // A pause whose time is up at entry neither sleeps nor delivers.
    desktop.SetClock(200.2);
    trace.Clear();
    Pause(0);
    for (const std::string& call : trace.Calls())
        EXPECT_TRUE(call.rfind("WaitForMessage(", 0) != 0 && call != "DeliverPendingMessages()") << call;
}

// On the real clock the desktop sleeps in its idle wait; these never let the real time pass.
class RealClockWaitTest : public ::testing::Test {
  protected:
    RealClockWaitTest() {
        desktop.SetIdleWait([this](double seconds) { asked.push_back(seconds); });
    }
    Sim::SimDesktop desktop{Sim::ClockMode::Real};
    std::vector<double> asked;
};

TEST_F(RealClockWaitTest, AWaitSleepsUntilTheNextTaskOrItsEndAndNotAtAllWhenSomethingIsWaiting) {
    desktop.WaitForMessage(0.5);
    const Sim::SimDesktop::TaskId task = desktop.ScheduleAfter(30, [] {});
    desktop.WaitForMessage(60);
    desktop.WaitForMessage(2);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_DOUBLE_EQ(asked[0], 0.5);
    EXPECT_NEAR(asked[1], 30, 0.1) << "the task is due first";
    EXPECT_DOUBLE_EQ(asked[2], 2);

    desktop.Cancel(task);
    desktop.ScheduleAfter(0, [] {});
    desktop.WaitForMessage(60);
    desktop.DeliverPendingMessages();
    const WindowHandle window = desktop.CreateWindow(Sim::Spec("Probe"));
    desktop.PostMessageA(window, WM_USER, 0, 0);
    desktop.WaitForMessage(60);
    desktop.WaitForMessage(0);
    EXPECT_EQ(asked.size(), 3u) << "a due task, a posted message or no time at all: no sleep";
}

}  // namespace
}  // namespace AolAutomation
