#include "client/wait.h"

#include "client/backend.h"
#include "client/day_clock.h"

namespace AolAutomation {

void DeliverMessages() {
    Win().DeliverPendingMessages();
}

bool WaitUntil(const std::function<bool()>& pass) {
    DayClock clock(Win());
    const double limit = WaitLimitSeconds();
    while (true) {
        if (pass()) return true;
        if (clock.Now() - clock.First() >= limit) return false;
    }
}

}  // namespace AolAutomation
