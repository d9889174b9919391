#pragma once
// Whether this terminal can show the window: its TERM must be one the terminal database describes.

#include <optional>
#include <string>

namespace AolIdle::Tui {

// Why the terminal on standard output cannot be taken over, or nothing when it can. Looks only; the
// terminal is left as it is.
std::optional<std::string> TerminalUnusable();

}  // namespace AolIdle::Tui
