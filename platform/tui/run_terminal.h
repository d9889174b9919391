#pragma once
// The idle window in this terminal, on a desktop with the real clock, with a chat room below it.

#include "frontend/settings.h"
#include "platform/sim/sim_window_system.h"
#include "platform/tui/room_picture.h"

namespace AolIdle::Tui {

// Runs until the program ends and gives the terminal back; returns the process's exit code.
int RunTerminal(const Settings& settings, AolAutomation::Sim::SimWindowSystem& desktop, RoomPicture& room);

}  // namespace AolIdle::Tui
