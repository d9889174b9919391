#pragma once
// The simulated desktop's clocks and scheduled tasks: a virtual steady clock and time of day that move only
// as the desktop delivers, is read or is advanced, or the real ones; and the tasks due on the steady clock.

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sim/sim_window_system_types.h"

namespace AolAutomation::Sim {

namespace Detail {

inline constexpr std::int64_t kMicrosPerSecond = 1000000;
inline constexpr std::int64_t kDayMicros = 86400LL * kMicrosPerSecond;

inline std::int64_t ToMicros(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

}  // namespace Detail

// The clocks and the tasks of one desktop. Two clocks, as the window system has them: a steady one, on which
// tasks are scheduled and waits measured, and the time of day. The virtual clock's time of day starts at
// 36000 (10 a.m.); it moves one step (10 ms) per delivery, never past the next scheduled task, so tasks run
// exactly when due. Two clock reads with no delivery between them move it by a microsecond, so that a loop
// that never delivers still sees time pass. Waiting for a message does not move it: each pass's own step
// stands for the time a pass takes.
class SimClock {
  public:
    explicit SimClock(ClockMode mode = ClockMode::Virtual) : mode_(mode) {}

    // The clocks the desktop runs on.
    ClockMode Mode() const { return mode_; }
    // Sets the time of day, as a person or daylight saving does; the steady clock and the tasks stay.
    void SetClock(double seconds);
    // Time passes, as in an event that runs that long: both clocks move on; tasks due meanwhile run at the
    // next delivery.
    void Advance(double seconds);
    // The time of day as SecondsSinceMidnight gives it, read without moving it.
    double Now() const;
    // The steady clock as SteadySeconds gives it, read without moving it.
    double SteadyNow() const;
    // What a wait on the real clock does when nothing is pending: blocks for at most the given seconds
    // and returns early when something happened (a terminal's input). None: it sleeps.
    void SetIdleWait(std::function<void(double seconds)> wait) { idleWait_ = std::move(wait); }
    // How far the virtual clock moves per delivery, in seconds (0.01 unless set; at least a microsecond).
    void SetStep(double seconds);
    // The steady clock in microseconds, read without moving it.
    std::int64_t NowMicros() const;

    // Tasks. Runs `task` at the first delivery `seconds` (at least 0) from now on the steady clock, as a
    // task of the program's process. Returns its id.
    TaskId ScheduleAfter(double seconds, std::function<void()> task) {
        return ScheduleAfterFor(kProgramProcess, seconds, std::move(task));
    }
    // A task of `process`: when that is not the program's, it also runs while the program's thread is in a
    // loop that delivers nothing (RunDueTasks(true)).
    TaskId ScheduleAfterFor(std::uint32_t process, double seconds, std::function<void()> task);
    // Unschedules the task; nothing for one that has run or was never scheduled.
    void Cancel(TaskId task);
    // Whether a task is due now.
    bool HasDueTask() const;
    // Seconds until the next scheduled task, if any.
    std::optional<double> NextTaskIn() const;
    // Seconds until that task is due, if it is still scheduled.
    std::optional<double> TaskDueIn(TaskId task) const;
    // Runs every task due, earliest first, or only those of the processes other than the program's; each
    // goes before it runs, so a task may schedule or cancel others.
    void RunDueTasks(bool otherProcessesOnly = false);

    // Passes of the program's message loop.
    // A delivery: the virtual clock moves one step, never past the next task.
    void StepForDelivery();
    // Whether the program delivered since its last wait began; StartWait begins one.
    bool DeliveredSinceWait() const { return deliveredSinceWait_; }
    void StartWait() { deliveredSinceWait_ = false; }
    // On the real clock, sleeps for the seconds given or until the next task, whichever is sooner, in the
    // idle wait when one is set. Returns false when there was no time left to sleep.
    bool Sleep(double seconds);
    // On the virtual clock with nothing pending: jumps to the next task or to `endMicros`, whichever comes
    // first, and runs what is due.
    void IdleUntil(std::int64_t endMicros);
    // The clocks as the seam reads them: two reads with no delivery between move the virtual clock by a
    // microsecond, so a loop that never delivers still sees time pass.
    double SecondsSinceMidnight();
    double SteadySeconds();

  private:
    struct Task {
        TaskId id;
        std::int64_t due;
        std::function<void()> run;
        // Whose task it is: another process's also runs while the program's thread delivers nothing.
        std::uint32_t process = kProgramProcess;
    };

    void AdvanceVirtual(std::int64_t microseconds);

    ClockMode mode_;
    std::vector<Task> tasks_;
    TaskId nextTask_ = 1;
    // The virtual steady clock, and what the time of day is ahead of it.
    std::int64_t clockMicros_ = 36000LL * 1000000;
    std::int64_t dayOffsetMicros_ = 0;
    std::function<void(double)> idleWait_;
    std::int64_t stepMicros_ = 10000;
    bool deliveredSinceRead_ = true;
    bool deliveredSinceWait_ = true;
};

}  // namespace AolAutomation::Sim
