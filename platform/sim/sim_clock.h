#pragma once
// The simulated desktop's clocks and scheduled tasks: a virtual steady clock and time of day that move only
// as the desktop delivers, is read or is advanced, or the real ones; and the tasks due on the steady clock.

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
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

// The clocks and the tasks of one desktop. The calls named as on SimWindowSystem do what they do there.
class SimClock {
  public:
    explicit SimClock(ClockMode mode) : mode_(mode) {}

    ClockMode Mode() const { return mode_; }
    void SetClock(double seconds);
    void Advance(double seconds);
    double Now() const;
    double SteadyNow() const;
    void SetIdleWait(std::function<void(double seconds)> wait) { idleWait_ = std::move(wait); }
    void SetStep(double seconds);
    // The steady clock in microseconds, read without moving it.
    std::int64_t NowMicros() const;

    // Tasks. A task of `process` other than the program's also runs in RunDueTasks(true).
    TaskId ScheduleAfterFor(std::uint32_t process, double seconds, std::function<void()> task);
    void Cancel(TaskId task);
    // Whether a task is due now.
    bool HasDueTask() const;
    std::optional<double> NextTaskIn() const;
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
