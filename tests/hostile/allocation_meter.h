#pragma once
// What the program's own allocations (operator new) hold, for the hostile-client harness: the bytes live
// now and the most live since the meter was last reset. Past a ceiling, an allocation throws
// std::bad_alloc instead of taking the machine's memory, so a routine that would blow up is stopped and
// reported. The harness's runner replaces operator new and delete to count them; nothing else links it.

#include <cstddef>

namespace AolAutomation::Testing::AllocationMeter {

std::size_t LiveBytes();
std::size_t PeakBytes();
// Starts a new peak from the bytes live now, and sets the ceiling on live bytes (0: none).
void Reset(std::size_t ceilingBytes);

}  // namespace AolAutomation::Testing::AllocationMeter
