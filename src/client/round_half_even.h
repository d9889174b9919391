#pragma once
// The rounding the system uses wherever a fraction becomes a whole number of seconds.

namespace AolAutomation {

// Rounds to the nearest whole number, a tie going to the even one.
double RoundHalfEven(double value);

}  // namespace AolAutomation
