#pragma once
// The simulated client the Linux inspector looks at: the same double the terminal program talks to.

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/inspect.h"

namespace AolInspect {

// Sets up the simulated desktop and client in the state `line` asks for, and inspects it.
Inspection InspectSimulatedClient(const CommandLine& line);

}  // namespace AolInspect
