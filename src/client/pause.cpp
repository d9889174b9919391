#include "client/pause.h"

#include "client/backend.h"
#include "client/round_half_even.h"

namespace AolAutomation {

void Pause(std::int32_t seconds) {
    WindowSystem& win = Win();
    // The start time is the time of day rounded to a whole second; from there on the pause is measured on
    // the steady clock, so neither midnight nor a change of the time of day stretches or cuts it.
    const double timeOfDay = win.SecondsSinceMidnight();
    const double end = win.SteadySeconds() + (RoundHalfEven(timeOfDay) - timeOfDay) + seconds;
    while (true) {
        const double left = end - win.SteadySeconds();
        if (left <= 0) return;
        // Asleep until a message comes or the time is up; then what came is dispatched.
        win.WaitForMessage(left);
        win.DeliverPendingMessages();
    }
}

}  // namespace AolAutomation
