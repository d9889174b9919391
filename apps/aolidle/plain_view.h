#pragma once
// The idle announcer in a plain terminal: commands on standard input press the window's buttons, and every
// line that reaches the room and every change of the window's state is printed.

#include "fakeclient/model/client_model.h"
#include "frontend/settings.h"
#include "platform/sim/sim_desktop.h"

namespace AolIdle {

struct PlainOptions {
    Settings settings;
    bool openRoom = true;
};

// Runs until the program ends; returns the process's exit code.
int RunPlain(const PlainOptions& options, AolAutomation::Sim::SimDesktop& desktop,
             AolAutomation::FakeClient::ClientModel& client);

}  // namespace AolIdle
