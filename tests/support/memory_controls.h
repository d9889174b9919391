#pragma once
// The library's list box and combo box kept in memory, under the names the tests use.

#include "client/memory_controls.h"

namespace AolAutomation::Testing {

using AolAutomation::MemoryCombo;
using AolAutomation::MemoryList;

}  // namespace AolAutomation::Testing
