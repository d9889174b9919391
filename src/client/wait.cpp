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
constexpr double kFirstLookAgainSeconds = 0.001;
constexpr double kSafetyLookSeconds = 0.25;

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
    while (true) {
        bool passed = false;
        {
            const WalkBudget::Pass own;
            passed = pass();
        }
        if (passed) return true;
        if (WalkBudget::Spent()) return false;
        const double waited = win.SteadySeconds() - start;
        if (waited >= limit) return false;
        const bool woken = win.WaitForMessage(std::min(lookAgain, limit - waited));
        lookAgain = woken ? kFirstLookAgainSeconds : std::min(2 * lookAgain, kSafetyLookSeconds);
    }
}

}  // namespace AolAutomation
