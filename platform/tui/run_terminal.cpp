#include "platform/tui/run_terminal.h"

#include <cmath>
#include <exception>
#include <iostream>
#include <optional>

#include "frontend/form1.h"
#include "platform/tui/curses_terminal.h"
#include "platform/tui/idle_screen.h"
#include "platform/tui/terminal_forms_engine.h"
#include "platform/tui/terminal_loop.h"

namespace AolIdle::Tui {

int RunTerminal(const Settings& settings, AolAutomation::Sim::SimWindowSystem& desktop, RoomPicture& room) {
    CatchCloseSignals();
    TerminalFormsEngine engine(desktop);
    Form1 form(engine, settings);
    IdleScreen view(engine, room);
    try {
        CursesTerminal terminal;
        // The status line counts the seconds to the next announcement, rounded up: it changes each time the
        // time left passes a whole second.
        TerminalLoop loop(desktop, view, terminal, [&engine]() -> std::optional<double> {
            const std::optional<double> next = engine.Sim().SecondsToNextTick();
            if (!next) return std::nullopt;
            return std::fmod(*next, 1.0) + 0.001;
        });
        engine.Run(form);
    } catch (const std::exception& error) {
        CursesTerminal::Restore();
        std::cerr << "aolidle: " << error.what() << "\n";
        return 1;
    } catch (...) {
        CursesTerminal::Restore();
        throw;
    }
    CursesTerminal::Restore();
    return 0;
}

}  // namespace AolIdle::Tui
