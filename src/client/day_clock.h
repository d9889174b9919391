#pragma once
// The window system's clock read as one running count of seconds: the clock itself returns to 0 at
// midnight, so a wait that spans midnight adds the day it lost.

#include "client/window_system.h"

namespace AolAutomation {

class DayClock {
  public:
    explicit DayClock(WindowSystem& windowSystem);
    // The clock's reading at construction.
    double First() const { return first_; }
    // The clock now, plus 86400 for every midnight passed since construction.
    double Now();

  private:
    WindowSystem* windowSystem_;
    double first_;
    double last_;
    double days_ = 0;
};

// Rounds to the nearest whole number, a tie going to the even one.
double RoundHalfEven(double value);

}  // namespace AolAutomation
