#include "client/day_clock.h"

#include <cmath>

namespace AolAutomation {

namespace {
constexpr double kDay = 86400.0;
}

DayClock::DayClock(WindowSystem& windowSystem)
    : windowSystem_(&windowSystem), first_(windowSystem.SecondsSinceMidnight()), last_(first_) {}

double DayClock::Now() {
    const double reading = windowSystem_->SecondsSinceMidnight();
    // Only a step back of more than half a day is midnight; a small one is a clock correction.
    if (reading < last_ - kDay / 2) days_ += kDay;
    last_ = reading;
    return reading + days_;
}

double RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5) return down + 1;
    if (fraction < 0.5) return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1;
}

}  // namespace AolAutomation
