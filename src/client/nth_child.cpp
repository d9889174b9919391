#include "client/nth_child.h"

#include "client/backend.h"
#include "client/client_tree.h"

namespace AolAutomation {

WindowHandle NthChild(WindowHandle window, std::string_view className, std::int32_t n) {
    // No window has more children than a walk looks at: a longer chain is one a lying client keeps going.
    if (n < 1 || n > kMostWalkSteps) return 0;
    const WalkBudget budget;
    if (!WalkBudget::Take()) return 0;
    WindowHandle child = Win().FindWindowExA(window, 0, className, std::nullopt);
    for (std::int32_t i = 1; i < n && child != 0; ++i)
        child = NextChild(window, child, className);
    return child;
}

WindowHandle NextChild(WindowHandle window, WindowHandle previous, std::string_view className) {
    if (previous == 0) return 0;
    const WalkBudget budget;
    if (!WalkBudget::Take()) return 0;
    const WindowHandle next = Win().FindWindowExA(window, previous, className, std::nullopt);
    // No window follows itself: a client that says so would keep a chain on one window.
    return next == previous ? 0 : next;
}

}  // namespace AolAutomation
