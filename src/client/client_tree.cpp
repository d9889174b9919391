#include "client/client_tree.h"

#include <unordered_set>

#include "client/backend.h"
#include "client/client_names.h"
#include "client/wait.h"

namespace AolAutomation {

WindowHandle ClientFrame() {
    return Win().FindWindowA(ClientNames::kFrame, std::nullopt);
}

WindowHandle MdiClientArea() {
    return Win().FindWindowExA(ClientFrame(), 0, ClientNames::kMdiClient, std::nullopt);
}

WindowHandle FindMdiChild(const std::function<bool(WindowHandle)>& test) {
    WindowSystem& win = Win();
    const WindowHandle area = MdiClientArea();
    // The client may reorder or add its windows between two lookups: a window seen before ends the walk,
    // and so does the wait limit.
    std::unordered_set<WindowHandle> visited;
    WindowHandle candidate = win.FindWindowExA(area, 0, ClientNames::kChild, std::nullopt);
    WindowHandle found = 0;
    WaitUntil([&] {
        if (candidate == 0 || !visited.insert(candidate).second) return true;
        if (test(candidate)) {
            found = candidate;
            return true;
        }
        candidate = win.FindWindowExA(area, candidate, ClientNames::kChild, std::nullopt);
        return false;
    });
    return found;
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
