#pragma once
// The idle window in this terminal, on a desktop with the real clock, with a chat room below it.

#include "frontend/settings.h"
#include "platform/sim/sim_desktop.h"
#include "platform/tui/room_picture.h"

namespace AolIdle::Tui {

// Runs until the program ends and gives the terminal back; returns the process's exit code.
int RunTerminal(const Settings& settings, AolAutomation::Sim::SimDesktop& desktop, RoomPicture& room);

}  // namespace AolIdle::Tui
