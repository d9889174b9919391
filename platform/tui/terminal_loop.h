#pragma once
// Input and drawing between messages. A terminal gives what a person did and shows a screen; the loop is a
// task the desktop runs every few hundredths of a second that takes the waiting input, hands it to the
// view and paints the view. Since the desktop runs its tasks whenever it delivers messages, keys and
// clicks are handled inside pauses and message boxes too, as the window system would deliver them.

#include <vector>

#include "platform/sim/sim_desktop.h"
#include "platform/tui/idle_screen.h"
#include "platform/tui/input.h"
#include "platform/tui/screen.h"

namespace AolIdle::Tui {

class Terminal {
  public:
    virtual ~Terminal() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // What is waiting, without blocking.
    virtual std::vector<InputEvent> ReadInput() = 0;
    virtual void Paint(const Screen& screen) = 0;
};

class TerminalLoop {
  public:
    static constexpr double kIntervalSeconds = 0.03;

    // Runs first at once, then every interval, until the loop is gone.
    TerminalLoop(AolAutomation::Sim::SimDesktop& desktop, IdleScreen& view, Terminal& terminal);
    ~TerminalLoop();
    TerminalLoop(const TerminalLoop&) = delete;
    TerminalLoop& operator=(const TerminalLoop&) = delete;

  private:
    void Run();

    AolAutomation::Sim::SimDesktop& desktop_;
    IdleScreen& view_;
    Terminal& terminal_;
    AolAutomation::Sim::SimDesktop::TaskId task_ = 0;
};

}  // namespace AolIdle::Tui
