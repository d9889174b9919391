#pragma once
// The wall clock as the window system's programs see it: seconds since local midnight, with fraction.

namespace AolAutomation {

double RealSecondsSinceMidnight();

}  // namespace AolAutomation
