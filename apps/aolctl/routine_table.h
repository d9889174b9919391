#pragma once
// The table of every routine the program calls, in the order --list shows them.

#include <vector>

#include "apps/aolctl/routine.h"

namespace AolCtl {

// A fresh copy each call: the table is data, kept in no global.
std::vector<Routine> Routines();

}  // namespace AolCtl
