#pragma once
// The n-th direct child of a class, counted topmost first.

#include <cstdint>
#include <string_view>

#include "client/window_handle.h"

namespace AolAutomation {

// The n-th (from 1) direct child of `window` with class `className`, found by a chain of lookups each
// starting after the previous result. 0 when the window has fewer than n such children, or n < 1: a lookup
// that comes back empty ends the chain instead of starting again at the first child. 0 without a lookup for
// n past kMostWalkSteps, so no client can keep the chain going for 2^31 lookups.
WindowHandle NthChild(WindowHandle window, std::string_view className, std::int32_t n);

// The next direct child of `window` with class `className` after `previous`, one link of that chain. 0
// without a lookup when `previous` is 0, since a lookup after no child would start again at the first, and
// 0 when the lookup gives `previous` itself, which no window system does.
WindowHandle NextChild(WindowHandle window, WindowHandle previous, std::string_view className);

}  // namespace AolAutomation
