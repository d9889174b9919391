#include "client/nth_child.h"

#include "client/backend.h"

namespace AolAutomation {

WindowHandle NthChild(WindowHandle window, std::string_view className, std::int32_t n) {
    if (n < 1) return 0;
    WindowHandle child = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        child = Win().FindWindowExA(window, child, className, std::nullopt);
        if (child == 0) return 0;
    }
    return child;
}

}  // namespace AolAutomation
