#pragma once
// The terminal itself, through ncurses: keys read raw (so Ctrl-C comes as a key), the mouse, colours, and
// the screen model painted onto it. Making a CursesTerminal takes the terminal over; the terminal is given
// back as it was when it is destroyed, when the process exits, and when a fatal signal ends it.

#include <vector>

#include "platform/tui/input.h"
#include "platform/tui/screen.h"
#include "platform/tui/terminal_loop.h"

namespace AolIdle::Tui {

class CursesTerminal final : public Terminal {
  public:
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    int Width() const override;
    int Height() const override;
    // What is waiting, without blocking; first a close request if an interrupt, terminate or hang-up
    // signal came since the last call.
    std::vector<InputEvent> ReadInput() override;
    // Sleeps in poll on the terminal and the close signals.
    bool WaitForInput(double seconds) override;
    // Paints what has changed since the last paint.
    void Paint(const Screen& screen) override;
    // Gives the terminal back; again, or with no terminal taken, it does nothing.
    static void Restore();
};

// SIGINT, SIGTERM and SIGHUP become close requests that ReadInput reports, instead of ending the process;
// each also wakes WaitForInput.
void CatchCloseSignals();

}  // namespace AolIdle::Tui
