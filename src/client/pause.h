#pragma once
// Waiting without freezing the program.

#include <cstdint>

namespace AolAutomation {

// Waits until `seconds` have passed since the start time, the time of day at entry rounded to the nearest
// second (a tie to the even one): a pause of n lasts from n - 0.5 to n + 0.5 seconds. Between entry and its
// end it sleeps until a message comes and delivers it, so other events of the program run meanwhile.
// Returns at once, delivering nothing, when its time is up at entry. The time is measured on the steady
// clock: midnight, a change of the clock or daylight saving neither stretches nor cuts a pause.
void Pause(std::int32_t seconds);

}  // namespace AolAutomation
