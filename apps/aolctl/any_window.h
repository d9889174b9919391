#pragma once
// aolctl's own routines over the window system's lookups, for any program's windows and not only the
// client's: a top-level window by class and caption, a child the same way, and what a window is. With
// them every routine that takes a window (NthChild, GetText, SetText, ClickWin ...) can be pointed at any
// program.

#include <cstdint>
#include <string>

#include "client/window_handle.h"

namespace AolCtl {

// The first top-level window of class `className` captioned `caption`; an empty one matches any. 0 when
// there is none.
AolAutomation::WindowHandle FindTopWindow(const std::u16string& className, const std::u16string& caption);
// The first direct child of `parent` after `after` (0: from the first) of class `className` captioned
// `caption`, an empty one matching any. 0 when there is none.
AolAutomation::WindowHandle FindChildWindow(AolAutomation::WindowHandle parent,
                                            AolAutomation::WindowHandle after,
                                            const std::u16string& className, const std::u16string& caption);
// The window's class name; empty for no window.
std::u16string WindowClass(AolAutomation::WindowHandle window);
// Whether the window is visible.
bool WindowVisible(AolAutomation::WindowHandle window);
// The id of the process that made the window; 0 for no window.
std::int32_t WindowProcess(AolAutomation::WindowHandle window);

}  // namespace AolCtl
