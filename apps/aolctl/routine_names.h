#pragma once
// Finding a row by the name a user typed: letter case ignored; and the rows whose names come closest to a
// name that matches none.

#include <string>
#include <string_view>
#include <vector>

#include "apps/aolctl/routine.h"

namespace AolCtl {

// The row named `name`, ignoring letter case; null when none is.
const Routine* FindRoutine(const std::vector<Routine>& table, std::string_view name);

// The names of up to `most` rows closest to `name`: fewest single-letter edits, letter case ignored, a
// name that holds the typed one counting as close; ties in table order. None for a word much longer
// than every name.
std::vector<std::string_view> NearestNames(const std::vector<Routine>& table, std::string_view name,
                                           std::size_t most = 3);

}  // namespace AolCtl
