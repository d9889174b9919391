#pragma once
// The table of every routine the program calls, in the order --list shows them.

#include <vector>

#include "apps/aolctl/routine.h"

namespace AolCtl {

// Made on the first call and kept, unchanged, for the rest of the run.
const std::vector<Routine>& Routines();

}  // namespace AolCtl
