#pragma once
// The items of a list box as one text.

#include <string>

#include "client/program_controls.h"

namespace AolAutomation {

// "(a), (b), (c)" for the items a, b and c, taken as they are; the empty text when the first item is empty
// or the list has none.
std::u16string ListItemsText(ProgramList& list);

}  // namespace AolAutomation
