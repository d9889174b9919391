#pragma once
// The simulated client the Linux inspector looks at: the same double the terminal program talks to, or a
// static client played from a snapshot.

#include "apps/aolinspect/arguments.h"

namespace AolInspect {

// Sets up the simulated desktop and client in the state `line` asks for, saves and inspects it; gives the
// exit status (2 after saying why, for a snapshot that cannot be loaded).
int InspectSimulatedClient(const CommandLine& line);

}  // namespace AolInspect
