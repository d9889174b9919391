#include "platform/tui/terminal_check.h"

#include <unistd.h>

#include <cstdlib>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace AolIdle::Tui {

std::optional<std::string> TerminalUnusable() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return std::string("TERM is not set");
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
        const std::string name = "TERM=" + std::string(term);
        if (error == 1) return name + " is a hard-copy terminal";
        if (error == -1) return "no terminal database was found for " + name;
        return name + " is not in the terminal database";
    }
    char cup[] = "cup";
    const char* moves = tigetstr(cup);
    const bool addressable = moves != nullptr && moves != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
    if (!addressable) return "TERM=" + std::string(term) + " cannot move its cursor";
    // Only looked at: initscr sets the terminal up afresh when the window takes it over.
    return std::nullopt;
}

}  // namespace AolIdle::Tui
