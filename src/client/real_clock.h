#pragma once
// The real clocks as the window system's programs see them: the time of day, seconds since local midnight
// with fraction, and a steady clock that no change of the time of day moves.

namespace AolAutomation {

double RealSecondsSinceMidnight();
double RealSteadySeconds();

}  // namespace AolAutomation
