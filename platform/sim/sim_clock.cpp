// The simulated desktop's clocks and its scheduled tasks.

#include "platform/sim/sim_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include "client/real_clock.h"

namespace AolAutomation::Sim {

using namespace Detail;

// The steady clock, on which tasks are due.
std::int64_t SimClock::NowMicros() const {
    if (mode_ == ClockMode::Real) return ToMicros(RealSteadySeconds());
    return clockMicros_;
}

void SimClock::SetClock(double seconds) {
    dayOffsetMicros_ = ToMicros(seconds) - clockMicros_;
    deliveredSinceRead_ = true;
}

void SimClock::Advance(double seconds) {
    clockMicros_ += std::max<std::int64_t>(0, ToMicros(seconds));
    deliveredSinceRead_ = true;
}

void SimClock::SetStep(double seconds) {
    stepMicros_ = std::max<std::int64_t>(1, ToMicros(seconds));
}

TaskId SimClock::ScheduleAfterFor(std::uint32_t process, double seconds, std::function<void()> task) {
    const TaskId id = nextTask_++;
    tasks_.push_back(
        Task{id, NowMicros() + std::max<std::int64_t>(0, ToMicros(seconds)), std::move(task), process});
    return id;
}

void SimClock::Cancel(TaskId task) {
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.id == task; }),
                 tasks_.end());
}

bool SimClock::HasDueTask() const {
    const std::int64_t now = NowMicros();
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.due <= now; });
}

std::optional<double> SimClock::NextTaskIn() const {
    if (tasks_.empty()) return std::nullopt;
    std::int64_t next = tasks_.front().due;
    for (const Task& t : tasks_)
        next = std::min(next, t.due);
    return static_cast<double>(std::max<std::int64_t>(0, next - NowMicros())) / 1e6;
}

std::optional<double> SimClock::TaskDueIn(TaskId task) const {
    for (const Task& t : tasks_) {
        if (t.id == task) return static_cast<double>(std::max<std::int64_t>(0, t.due - NowMicros())) / 1e6;
    }
    return std::nullopt;
}

void SimClock::AdvanceVirtual(std::int64_t micros) {
    std::int64_t target = clockMicros_ + micros;
    for (const Task& t : tasks_) {
        if (t.due > clockMicros_ && t.due < target) target = t.due;
    }
    clockMicros_ = target;
}

void SimClock::RunDueTasks(bool otherProcessesOnly) {
    while (true) {
        const std::int64_t now = NowMicros();
        auto due = tasks_.end();
        for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
            if (otherProcessesOnly && it->process == kProgramProcess) continue;
            if (it->due <= now && (due == tasks_.end() || it->due < due->due)) due = it;
        }
        if (due == tasks_.end()) return;
        std::function<void()> run = std::move(due->run);
        tasks_.erase(due);
        run();
    }
}

void SimClock::StepForDelivery() {
    if (mode_ == ClockMode::Virtual) AdvanceVirtual(stepMicros_);
    deliveredSinceRead_ = true;
    deliveredSinceWait_ = true;
}

bool SimClock::Sleep(double seconds) {
    double wait = seconds;
    if (const std::optional<double> next = NextTaskIn()) wait = std::min(wait, *next);
    if (!(wait > 0)) return false;
    if (idleWait_) {
        idleWait_(wait);
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    return true;
}

void SimClock::IdleUntil(std::int64_t endMicros) {
    std::int64_t next = endMicros;
    for (const Task& t : tasks_)
        next = std::min(next, t.due);
    clockMicros_ = std::max(clockMicros_, next);
    deliveredSinceRead_ = true;
    RunDueTasks();
}

double SimClock::SecondsSinceMidnight() {
    // A loop that reads the clock without delivering still sees time pass, so it always ends.
    if (!deliveredSinceRead_ && mode_ == ClockMode::Virtual) AdvanceVirtual(1);
    deliveredSinceRead_ = false;
    return Now();
}

double SimClock::SteadySeconds() {
    if (!deliveredSinceRead_ && mode_ == ClockMode::Virtual) AdvanceVirtual(1);
    deliveredSinceRead_ = false;
    return SteadyNow();
}

double SimClock::Now() const {
    if (mode_ == ClockMode::Real) return RealSecondsSinceMidnight();
    const std::int64_t now = (((clockMicros_ + dayOffsetMicros_) % kDayMicros) + kDayMicros) % kDayMicros;
    return static_cast<double>(now) / 1e6;
}

double SimClock::SteadyNow() const {
    return static_cast<double>(NowMicros()) / 1e6;
}

}  // namespace AolAutomation::Sim
