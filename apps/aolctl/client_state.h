#pragma once
// The state the client double is put in before the calls, through the scenario interface: the program does
// so itself on Linux, and the Windows tests do the same to fakeclient.exe.

#include "apps/aolctl/client_switches.h"
#include "client/window_handle.h"
#include "fakeclient/model/scenario.h"

namespace AolCtl {

// Signs the user on as "Idler" and opens what `state` asks for; the client answers the room links, the
// Send Instant Message link and the screen-name check as a quiet evening would: the members of the room
// and Cy are signed on and known.
// Gives the room it opened; 0 for none.
AolAutomation::WindowHandle ApplyClientState(AolAutomation::FakeClient::Scenario& client,
                                             const ClientState& state);

}  // namespace AolCtl
