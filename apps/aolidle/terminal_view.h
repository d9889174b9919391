#pragma once
// The idle window in this terminal against the simulated client: the client's room opened with its
// members, their chatter started, the window run, and the room's last lines printed once the terminal is
// given back.

#include <cstdint>

#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "frontend/settings.h"
#include "platform/sim/sim_window_system.h"

namespace AolIdle {

struct TerminalOptions {
    Settings settings;
    // Whether the client has a chat room open; without one, nothing the window posts reaches anyone.
    bool openRoom = true;
    // For the room's other members, who say something every 20 to 40 seconds.
    std::uint32_t chatterSeed = 1;
};

// Runs until the program ends; returns the process's exit code.
int RunTerminalView(const TerminalOptions& options, AolAutomation::Sim::SimWindowSystem& desktop,
                    AolAutomation::FakeClient::SimClientHost& host,
                    AolAutomation::FakeClient::ClientModel& client);

}  // namespace AolIdle
