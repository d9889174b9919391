#pragma once
// The real clocks as the window system's programs see them: the time of day, seconds since local midnight
// with fraction, and a steady clock that no change of the time of day moves.

namespace AolAutomation {

// Seconds since local midnight, with microsecond fraction: 0 <= t < 86400.
double RealSecondsSinceMidnight();
// Seconds on std::chrono::steady_clock from its own origin.
double RealSteadySeconds();

}  // namespace AolAutomation
