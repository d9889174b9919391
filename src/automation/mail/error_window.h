#pragma once
// The client's Error window: an "AOL Child" captioned "Error" whose "_AOL_View" lists, after two heading
// lines, one "name - explanation" line per screen name a mail could not reach.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/window_handle.h"

namespace AolAutomation {

// The first "AOL Child" captioned "Error"; 0 if none.
WindowHandle FindErrorWindow();
// The same, in the MDI area `area` looked up before.
WindowHandle ErrorWindowIn(WindowHandle area);
// The Error window's "_AOL_View", which holds its text.
WindowHandle ErrorView(WindowHandle error);

// The number of names an Error text lists: its lines less the two heading lines, 0 with fewer.
std::int32_t ErrorNameCountIn(std::u16string_view text);
// The n-th (from 1) listed name: its line's text before the character ahead of the first "-". Empty for
// n below 1 or beyond the count, and for a line with no "-" or with "-" first.
std::u16string ErrorNameIn(std::u16string_view text, std::int32_t n);

// The same, read from the Error window's text; 0 and "" without the window.
std::int32_t ErrorNameCount();
std::u16string ErrorName(std::int32_t n);

}  // namespace AolAutomation
