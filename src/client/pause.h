#pragma once
// Waiting without freezing the program.

#include <cstdint>

namespace AolAutomation {

// Waits until the clock reaches the start time plus `seconds`, where the start time is the clock at entry
// rounded to the nearest second (a tie to the even one). Delivers pending messages on every pass, so other
// events of the program run meanwhile. Returns at once, delivering nothing, when that already holds at entry.
// A wait across midnight ends the same number of seconds after its start time.
void Pause(std::int32_t seconds);

}  // namespace AolAutomation
