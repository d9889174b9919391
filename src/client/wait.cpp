#include "client/wait.h"

#include <algorithm>

#include "client/backend.h"

namespace AolAutomation {

namespace {

// Between two passes a wait sleeps until a message comes or the window system reports a change of another
// thread's windows. The look again without either comes soon at first, for what no report announces (under
// Wine a window shown or retitled, a check box's state), then twice as long each time, up to the safety
// look, which bounds how late such a change is seen. Whatever woke the wait starts the steps over: a change
// reported is often the first of several (a window made, then shown and filled).
// For the first second after the wait begins or something wakes it, the looks again come at least every
// brisk step: a client answers a click within that time, and under Wine a caption it changes then is
// reported by nothing (with the steps doubling from the start it was seen 178 ms late at the median). Bounded
// to that second, so a long wait stays asleep nearly all the time.
constexpr double kFirstLookAgainSeconds = 0.001;
constexpr double kBriskLookSeconds = 0.016;
constexpr double kBriskPeriodSeconds = 1.0;
constexpr double kSafetyLookSeconds = 0.25;

// The sleep after one of `asked` that nothing ended, `sinceWoken` seconds after the wait began or was
// last woken.
double NextLookAgain(double asked, double sinceWoken) {
    const double most = sinceWoken < kBriskPeriodSeconds ? kBriskLookSeconds : kSafetyLookSeconds;
    return std::min(2 * asked, most);
}

// The watch on window changes for as long as one wait lasts, however it ends.
class WindowWatch {
  public:
    explicit WindowWatch(WindowSystem& win) : win_(win) { win_.WatchWindowChanges(); }
    ~WindowWatch() { win_.StopWatchingWindowChanges(); }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

  private:
    WindowSystem& win_;
};

}  // namespace

void DeliverMessages() {
    Win().DeliverPendingMessages();
}

bool WaitUntil(const std::function<bool()>& pass) {
    WindowSystem& win = Win();
    // Watched from before the first pass, so a change that comes while it looks ends the next sleep.
    const WindowWatch watch(win);
    // Each pass walks on lookups of its own; a pass the client led past them ends the wait.
    const WalkBudget budget;
    const double start = win.SteadySeconds();
    const double limit = WaitLimitSeconds();
    double lookAgain = kFirstLookAgainSeconds;
    double wokenAt = start;
    while (true) {
        bool passed = false;
        {
            const WalkBudget::Pass own;
            passed = pass();
        }
        if (passed) return true;
        if (WalkBudget::Spent()) return false;
        const double now = win.SteadySeconds();
        const double waited = now - start;
        if (waited >= limit) return false;
        // The brisk second counts from the look before the sleep that was ended, near enough.
        if (win.WaitForMessage(std::min(lookAgain, limit - waited))) {
            wokenAt = now;
            lookAgain = kFirstLookAgainSeconds;
        } else {
            lookAgain = NextLookAgain(lookAgain, now - wokenAt);
        }
    }
}

}  // namespace AolAutomation
