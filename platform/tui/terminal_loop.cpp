#include "platform/tui/terminal_loop.h"

namespace AolIdle::Tui {

TerminalLoop::TerminalLoop(AolAutomation::Sim::SimDesktop& desktop, IdleScreen& view, Terminal& terminal)
    : desktop_(desktop), view_(view), terminal_(terminal) {
    task_ = desktop_.ScheduleAfter(0, [this] { Run(); });
}

TerminalLoop::~TerminalLoop() {
    desktop_.Cancel(task_);
}

void TerminalLoop::Run() {
    // The next run is scheduled first: what the input leads to runs later, on delivery, never inside here.
    task_ = desktop_.ScheduleAfter(kIntervalSeconds, [this] { Run(); });
    for (const InputEvent& event : terminal_.ReadInput())
        view_.Handle(event);
    Screen screen(terminal_.Width(), terminal_.Height());
    view_.Draw(screen);
    terminal_.Paint(screen);
}

}  // namespace AolIdle::Tui
