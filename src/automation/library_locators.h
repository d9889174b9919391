#pragma once
// Every locator of the library, the one list the inspector checks and reports.

#include <span>

#include "client/locator.h"

namespace AolAutomation {

// Grouped by subsystem (client, chat, navigation, im, mail, account), each locator after the one it looks
// in.
std::span<const Locator* const> LibraryLocators();

}  // namespace AolAutomation
