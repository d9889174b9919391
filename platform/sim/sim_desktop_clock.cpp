// The simulated desktop's clock, its scheduled tasks and message delivery.

#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include "client/real_clock.h"
#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "platform/sim/sim_desktop_parts.h"

namespace AolAutomation::Sim {

using namespace Detail;

// The steady clock, on which tasks are due.
std::int64_t SimDesktop::NowMicros() const {
    if (mode_ == ClockMode::Real) return ToMicros(RealSteadySeconds());
    return clockMicros_;
}

void SimDesktop::SetClock(double seconds) {
    dayOffsetMicros_ = ToMicros(seconds) - clockMicros_;
    deliveredSinceRead_ = true;
}

void SimDesktop::Advance(double seconds) {
    clockMicros_ += std::max<std::int64_t>(0, ToMicros(seconds));
    deliveredSinceRead_ = true;
}

void SimDesktop::SetStep(double seconds) {
    stepMicros_ = std::max<std::int64_t>(1, ToMicros(seconds));
}

SimDesktop::TaskId SimDesktop::ScheduleAfter(double seconds, std::function<void()> task) {
    return ScheduleAfterFor(kProgramProcess, seconds, std::move(task));
}

SimDesktop::TaskId SimDesktop::ScheduleAfterFor(std::uint32_t process, double seconds,
                                                std::function<void()> task) {
    const TaskId id = nextTask_++;
    tasks_.push_back(
        Task{id, NowMicros() + std::max<std::int64_t>(0, ToMicros(seconds)), std::move(task), process});
    return id;
}

void SimDesktop::Cancel(TaskId task) {
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.id == task; }),
                 tasks_.end());
}

bool SimDesktop::HasPending() const {
    if (!queue_.empty()) return true;
    const std::int64_t now = NowMicros();
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.due <= now; });
}

std::optional<double> SimDesktop::NextTaskIn() const {
    if (tasks_.empty()) return std::nullopt;
    std::int64_t next = tasks_.front().due;
    for (const Task& t : tasks_)
        next = std::min(next, t.due);
    return static_cast<double>(std::max<std::int64_t>(0, next - NowMicros())) / 1e6;
}

std::optional<double> SimDesktop::TaskDueIn(TaskId task) const {
    for (const Task& t : tasks_) {
        if (t.id == task) return static_cast<double>(std::max<std::int64_t>(0, t.due - NowMicros())) / 1e6;
    }
    return std::nullopt;
}

void SimDesktop::AdvanceVirtual(std::int64_t micros) {
    std::int64_t target = clockMicros_ + micros;
    for (const Task& t : tasks_) {
        if (t.due > clockMicros_ && t.due < target) target = t.due;
    }
    clockMicros_ = target;
}

void SimDesktop::RunDueTasks(bool otherProcessesOnly) {
    // Tasks due now, earliest first; each is removed before it runs, so a task may schedule or cancel others.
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

void SimDesktop::RunFor(double seconds) {
    const std::int64_t end = NowMicros() + ToMicros(seconds);
    while (NowMicros() < end) {
        if (mode_ == ClockMode::Virtual && !HasPending()) {
            // Idle: jump to the next task or the end, whichever comes first.
            std::int64_t next = end;
            for (const Task& t : tasks_)
                next = std::min(next, t.due);
            clockMicros_ = std::max(clockMicros_, next);
            deliveredSinceRead_ = true;
            RunDueTasks();
        } else if (mode_ == ClockMode::Real && !HasPending()) {
            WaitForMessage(static_cast<double>(end - NowMicros()) / 1e6);
        } else {
            DeliverPendingMessages();
        }
    }
}

void SimDesktop::DeliverPendingMessages() {
    if (mode_ == ClockMode::Virtual) AdvanceVirtual(stepMicros_);
    deliveredSinceRead_ = true;
    deliveredSinceWait_ = true;
    RunDueTasks();
    // Messages posted while these are dispatched wait for the next delivery.
    std::vector<Posted> pending;
    pending.swap(queue_);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Posted p = pending[i];
        if (Find(p.window) == nullptr) continue;
        Message message{p.message, p.wParam, p.lParam, nullptr, {}, true};
        try {
            Deliver(p.window, message);
        } catch (...) {
            // The program ended inside a handler: what was not dispatched yet stays queued.
            queue_.insert(queue_.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          pending.end());
            throw;
        }
    }
    // The changes made up to here are handed over with the delivery, as a real one runs the watch's reports.
    changeReported_ = false;
}

bool SimDesktop::WaitForMessage(double seconds) {
    // While the program waits without having delivered since its last wait (a wait that lets no message
    // through), the other processes, which never wait for its thread, go on.
    if (!deliveredSinceWait_) RunOtherProcesses();
    deliveredSinceWait_ = false;
    // A change of another process's window since the last delivery or wait ends this one at once.
    const bool changed = std::exchange(changeReported_, false);
    // On the virtual clock each pass's own step is the time it takes; a wait adds none.
    if (changed || HasPending()) return true;
    if (mode_ == ClockMode::Virtual) return false;
    double wait = seconds;
    if (const std::optional<double> next = NextTaskIn()) wait = std::min(wait, *next);
    if (!(wait > 0)) return false;
    if (idleWait_) {
        idleWait_(wait);
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    // A task come due is something that came; the idle wait's own reasons the desktop does not see.
    return HasPending();
}

void SimDesktop::WatchWindowChanges() {
    ++watchers_;
}

void SimDesktop::StopWatchingWindowChanges() {
    if (watchers_ > 0 && --watchers_ == 0) changeReported_ = false;
}

void SimDesktop::ReportChange(const Window& window) {
    if (watchers_ > 0 && window.process != kProgramProcess) changeReported_ = true;
}

double SimDesktop::SecondsSinceMidnight() {
    // A loop that reads the clock without delivering still sees time pass, so it always ends.
    if (!deliveredSinceRead_ && mode_ == ClockMode::Virtual) AdvanceVirtual(1);
    deliveredSinceRead_ = false;
    return Now();
}

double SimDesktop::SteadySeconds() {
    if (!deliveredSinceRead_ && mode_ == ClockMode::Virtual) AdvanceVirtual(1);
    deliveredSinceRead_ = false;
    return SteadyNow();
}

void SimDesktop::RunOtherProcesses() {
    RunDueTasks(true);
    // The messages posted to their windows, in order; the program's stay queued in theirs.
    std::vector<Posted> theirs;
    std::vector<Posted> program;
    for (const Posted& p : queue_) {
        const Window* window = Find(p.window);
        if (window == nullptr) continue;
        (window->process == kProgramProcess ? program : theirs).push_back(p);
    }
    if (theirs.empty()) return;
    queue_ = std::move(program);
    for (const Posted& p : theirs) {
        if (Find(p.window) == nullptr) continue;
        Deliver(p.window, Message{p.message, p.wParam, p.lParam, nullptr, {}, true});
    }
}

double SimDesktop::Now() const {
    if (mode_ == ClockMode::Real) return RealSecondsSinceMidnight();
    const std::int64_t now = (((clockMicros_ + dayOffsetMicros_) % kDayMicros) + kDayMicros) % kDayMicros;
    return static_cast<double>(now) / 1e6;
}

double SimDesktop::SteadyNow() const {
    return static_cast<double>(NowMicros()) / 1e6;
}

}  // namespace AolAutomation::Sim
