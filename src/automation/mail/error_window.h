#pragma once
// The client's Error window: an "AOL Child" captioned "Error" whose "_AOL_View" lists, after two heading
// lines, one "name - explanation" line per screen name a mail could not reach.

#include <cstdint>
#include <optional>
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

// Whether the Error text lists `name`: one of its listed names equals it, both without spaces and in lower
// case. One pass over the text.
bool ErrorTextLists(std::u16string_view text, std::u16string_view name);

// The longest Error text read, far above the text of 16,000 listed names.
inline constexpr std::int32_t kMostErrorText = 1 << 20;
// The text of the Error window's view as GetText reads it, or nothing when the view tells a length past
// kMostErrorText: such a text is not read at all.
std::optional<std::u16string> ReadErrorText(WindowHandle view);

// The same, read from the Error window's text; 0 and "" without the window or with a text past the bound.
std::int32_t ErrorNameCount();
std::u16string ErrorName(std::int32_t n);

}  // namespace AolAutomation
