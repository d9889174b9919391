#include "platform/tui/terminal_loop.h"

#include <algorithm>

namespace AolIdle::Tui {

using AolAutomation::Sim::ClockMode;

TerminalLoop::TerminalLoop(AolAutomation::Sim::SimWindowSystem& desktop, IdleScreen& view, Terminal& terminal,
                           NextChange nextChange)
    : desktop_(desktop), view_(view), terminal_(terminal), nextChange_(std::move(nextChange)) {
    if (desktop_.Clock().Mode() == ClockMode::Real)
        desktop_.Clock().SetIdleWait([this](double seconds) { Sleep(seconds); });
    task_ = desktop_.Clock().ScheduleAfter(0, [this] { Run(); });
}

TerminalLoop::~TerminalLoop() {
    desktop_.Clock().Cancel(task_);
    if (desktop_.Clock().Mode() == ClockMode::Real) desktop_.Clock().SetIdleWait({});
}

void TerminalLoop::Run() {
    task_ = 0;
    // The next run is scheduled first: what the input leads to runs later, on delivery, never inside here.
    if (desktop_.Clock().Mode() == ClockMode::Virtual)
        task_ = desktop_.Clock().ScheduleAfter(kIntervalSeconds, [this] { Run(); });
    for (const InputEvent& event : terminal_.ReadInput())
        typedAhead_.push_back(event);
    Deliver();
    Paint();
}

void TerminalLoop::Deliver() {
    const bool takes = view_.TakesInput();
    for (auto event = typedAhead_.begin(); event != typedAhead_.end();) {
        if (!takes && !IsCloseRequest(*event)) {
            ++event;
            continue;
        }
        view_.Handle(*event);
        event = typedAhead_.erase(event);
    }
}

void TerminalLoop::Paint() {
    if (frame_.Width() != terminal_.Width() || frame_.Height() != terminal_.Height())
        frame_ = Screen(terminal_.Width(), terminal_.Height());
    frame_.SetClip(std::nullopt);
    view_.Draw(frame_);
    terminal_.Paint(frame_);
}

void TerminalLoop::Sleep(double seconds) {
    // Whatever ran since the last sleep is shown before this one.
    Paint();
    if (!typedAhead_.empty() && view_.TakesInput()) {
        // The window has just been shown: what was typed ahead goes to it now, without a sleep.
        if (task_ == 0) task_ = desktop_.Clock().ScheduleAfter(0, [this] { Run(); });
        return;
    }
    if (nextChange_) {
        if (const std::optional<double> change = nextChange_()) seconds = std::min(seconds, *change);
    }
    if (terminal_.WaitForInput(seconds) && task_ == 0)
        task_ = desktop_.Clock().ScheduleAfter(0, [this] { Run(); });
}

}  // namespace AolIdle::Tui
