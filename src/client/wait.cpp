#include "client/wait.h"

#include <algorithm>

#include "client/backend.h"

namespace AolAutomation {

namespace {
// How long a wait sleeps between two looks when no message comes: what it waits for (a window of the
// client appearing) sends this thread nothing.
constexpr double kLookAgainSeconds = 0.01;
}  // namespace

void DeliverMessages() {
    Win().DeliverPendingMessages();
}

bool WaitUntil(const std::function<bool()>& pass) {
    WindowSystem& win = Win();
    const double start = win.SteadySeconds();
    const double limit = WaitLimitSeconds();
    while (true) {
        if (pass()) return true;
        const double waited = win.SteadySeconds() - start;
        if (waited >= limit) return false;
        win.WaitForMessage(std::min(kLookAgainSeconds, limit - waited));
    }
}

}  // namespace AolAutomation
