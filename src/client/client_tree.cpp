#include "client/client_tree.h"

#include "client/backend.h"
#include "client/client_names.h"

namespace AolAutomation {

WindowHandle ClientFrame() {
    return Win().FindWindowA(ClientNames::kFrame, std::nullopt);
}

WindowHandle MdiClientArea() {
    return Win().FindWindowExA(ClientFrame(), 0, ClientNames::kMdiClient, std::nullopt);
}

WindowHandle MdiClientAreaInCapitals() {
    return Win().FindWindowExA(ClientFrame(), 0, ClientNames::kMdiClientInCapitals, std::nullopt);
}

WindowHandle FindMdiChild(const std::function<bool(WindowHandle)>& test) {
    WindowSystem& win = Win();
    const WalkBudget budget;
    const WindowHandle area = MdiClientArea();
    // The client may reorder or add its windows between two lookups: a window met again is tested again,
    // since the one looked for may still lie ahead, and only the count of lookups ends a walk it keeps going.
    if (!WalkBudget::Take()) return 0;
    WindowHandle candidate = win.FindWindowExA(area, 0, ClientNames::kChild, std::nullopt);
    while (candidate != 0) {
        if (test(candidate)) return candidate;
        if (!WalkBudget::Take()) return 0;
        const WindowHandle next = win.FindWindowExA(area, candidate, ClientNames::kChild, std::nullopt);
        // No window comes after itself: a client that says so would keep the walk on one window.
        if (next == candidate) return 0;
        candidate = next;
    }
    return 0;
}

WindowHandle ClientToolbar() {
    WindowSystem& win = Win();
    const WindowHandle outer = win.FindWindowExA(ClientFrame(), 0, ClientNames::kToolbarOuter, std::nullopt);
    return win.FindWindowExA(outer, 0, ClientNames::kToolbar, std::nullopt);
}

bool HasChildrenOfClasses(WindowHandle window, std::initializer_list<const char*> classNames) {
    bool all = true;
    for (const char* className : classNames) {
        if (Win().FindWindowExA(window, 0, className, std::nullopt) == 0) all = false;
    }
    return all;
}

}  // namespace AolAutomation
