#pragma once
// Input and drawing between messages. A terminal gives what a person did and shows a screen; the loop
// takes the waiting input, hands it to the view and paints the view, as a task the desktop runs, so keys
// and clicks are handled inside pauses and message boxes too, as the window system would deliver them.
// On the real clock the program sleeps whenever nothing is due: the loop is the desktop's idle wait, which
// paints what changed and then sleeps in the terminal until input comes, the next task is due or the
// picture would change by itself; input wakes it and runs the loop's task. On the virtual clock a test's
// terminal is read on a schedule instead, every few hundredths of a second. Input that comes before the
// window is first shown waits for it, in order, as a window system keeps typeahead for the window that
// gets the focus; a close request among it is taken at once.

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sim/sim_window_system.h"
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
    // Sleeps until input may be waiting (a key, the mouse, a close signal, a resize) or `seconds` have
    // passed; true when it woke for input. Only a terminal on the real clock is asked. One that cannot
    // tell when input comes sleeps the whole time and is read after it.
    virtual bool WaitForInput(double seconds) {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return true;
    }
};

class TerminalLoop {
  public:
    static constexpr double kIntervalSeconds = 0.03;
    // Seconds until what the screen shows changes by itself (a countdown), if it does.
    using NextChange = std::function<std::optional<double>()>;

    // Runs first at once, then on every input (on the virtual clock: every interval), until the loop is gone.
    TerminalLoop(AolAutomation::Sim::SimWindowSystem& desktop, IdleScreen& view, Terminal& terminal,
                 NextChange nextChange = {});
    ~TerminalLoop();
    TerminalLoop(const TerminalLoop&) = delete;
    TerminalLoop& operator=(const TerminalLoop&) = delete;

  private:
    void Run();
    // Hands the view the input it takes now, in order.
    void Deliver();
    void Paint();
    void Sleep(double seconds);

    AolAutomation::Sim::SimWindowSystem& desktop_;
    IdleScreen& view_;
    Terminal& terminal_;
    NextChange nextChange_;
    std::deque<InputEvent> typedAhead_;
    // The screen drawn on, kept from one paint to the next so a paint does not make and clear a new one.
    Screen frame_{0, 0};
    AolAutomation::Sim::SimWindowSystem::TaskId task_ = 0;
};

}  // namespace AolIdle::Tui
