#include "client/pause.h"

#include "client/backend.h"
#include "client/day_clock.h"

namespace AolAutomation {

void Pause(std::int32_t seconds) {
    WindowSystem& win = Win();
    DayClock clock(win);
    const double start = RoundHalfEven(clock.First());
    while (clock.Now() - start < seconds) {
        win.DeliverPendingMessages();
    }
}

}  // namespace AolAutomation
