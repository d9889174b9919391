// The desktop's clocks on their own: tasks run when due and in due order, a delivery's step never jumps a
// task, reads that deliver nothing still move time, and the program's tasks wait for its own thread.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_clock.h"

namespace AolAutomation {
namespace {

using Sim::SimClock;

TEST(SimClockTest, TasksRunWhenDueEarliestFirstAndAStepStopsAtTheNextTask) {
    SimClock clock;
    std::vector<std::string> ran;
    clock.ScheduleAfter(0.025, [&] { ran.push_back("late"); });
    clock.ScheduleAfter(0.004, [&] { ran.push_back("early"); });
    const Sim::TaskId cancelled = clock.ScheduleAfter(0.001, [&] { ran.push_back("cancelled"); });
    clock.Cancel(cancelled);
    const double start = clock.SteadyNow();

    clock.StepForDelivery();  // a 10 ms step, cut short by the task 4 ms away
    EXPECT_NEAR(clock.SteadyNow() - start, 0.004, 1e-9);
    EXPECT_TRUE(clock.HasDueTask());
    clock.RunDueTasks();
    EXPECT_EQ(ran, (std::vector<std::string>{"early"}));

    clock.Advance(1);  // both tasks' times pass at once: still run in their order
    clock.ScheduleAfter(0, [&] { ran.push_back("now"); });
    clock.RunDueTasks();
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late", "now"}));
    EXPECT_FALSE(clock.NextTaskIn().has_value());
    EXPECT_FALSE(clock.TaskDueIn(cancelled).has_value());
}

TEST(SimClockTest, ReadsWithNoDeliveryBetweenMoveTheClockByAMicrosecond) {
    SimClock clock;
    const double first = clock.SteadySeconds();
    const double second = clock.SteadySeconds();
    EXPECT_NEAR(second - first, 1e-6, 1e-9);
    clock.StepForDelivery();
    const double afterDelivery = clock.SteadySeconds();
    EXPECT_NEAR(afterDelivery - second, 0.01, 1e-9);  // the step alone, no extra microsecond
    EXPECT_NEAR(clock.SecondsSinceMidnight(), afterDelivery + 1e-6, 1e-9);  // the time of day: the same clock
}

TEST(SimClockTest, OnlyOtherProcessesTasksRunWhileTheProgramDeliversNothing) {
    SimClock clock;
    std::vector<std::string> ran;
    clock.ScheduleAfter(0, [&] { ran.push_back("program"); });
    clock.ScheduleAfterFor(Sim::kClientProcess, 0, [&] { ran.push_back("client"); });
    clock.RunDueTasks(true);
    EXPECT_EQ(ran, (std::vector<std::string>{"client"}));
    clock.RunDueTasks();
    EXPECT_EQ(ran, (std::vector<std::string>{"client", "program"}));
}

}  // namespace
}  // namespace AolAutomation
