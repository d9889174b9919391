#pragma once
// The terminal itself, through ncurses: keys read raw (so Ctrl-C comes as a key), the mouse, colours, and
// the screen model painted onto it. Making a CursesTerminal takes the terminal over; the terminal is given
// back as it was when it is destroyed, when the process exits, and when a fatal signal ends it.

#include <map>
#include <optional>
#include <utility>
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

  private:
    // What was painted last and where the cursor was left, to write only the cells that changed.
    std::optional<Screen> painted_;
    std::optional<CellPoint> paintedCursor_;
    // The colour pairs made so far, by foreground and background colour number.
    std::map<std::pair<int, int>, short> pairs_;
    // Set once the terminal has hung up: its input is not waited on any more, and the next read reports
    // a close request.
    bool inputGone_ = false;
    bool hangUpUnreported_ = false;
};

// SIGINT, SIGTERM and SIGHUP become close requests that ReadInput reports, instead of ending the process;
// each also wakes WaitForInput. A signal is the process's, and its handler is given nothing but its number:
// what the handler sets is the one state here that is not a terminal's.
void CatchCloseSignals();

}  // namespace AolIdle::Tui
