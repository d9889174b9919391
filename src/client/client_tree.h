#pragma once
// Walks of the client's window tree shared by several routines.

#include <cstdint>
#include <functional>

#include "client/backend.h"
#include "client/window_handle.h"

namespace AolAutomation {

// The client's frame ("AOL Frame25"), 0 when the client is not running.
WindowHandle ClientFrame();

// The frame's MDI client area.
WindowHandle MdiClientArea();
// The same window looked up by its class written in capitals, "MDICLIENT", as the parental-controls check
// and the mail preferences find it.
WindowHandle MdiClientAreaInCapitals();

// The first "AOL Child" of the MDI area, topmost first, for which `test` holds; 0 if none. A plain walk
// of next-sibling lookups that ends where they run out, where a lookup gives the window it started after
// (no window follows itself), or with 0 after kMostWalkSteps lookups, or sooner when the call's walk
// budget (client/backend.h) is spent, `test`'s own walks taking from it too.
WindowHandle FindMdiChild(const std::function<bool(WindowHandle)>& test);

// The toolbar inside the frame's "AOL Toolbar".
WindowHandle ClientToolbar();

// The toolbar's n-th "_AOL_Icon" (from 1), as the n-th-child lookup finds it; 0 when it has fewer.
WindowHandle ToolbarIcon(std::int32_t n);

// Whether `window` has a direct child of each class; every class is looked up, in order.
bool HasChildrenOfClasses(WindowHandle window, std::initializer_list<const char*> classNames);

}  // namespace AolAutomation
