#pragma once
// A line of the client's chat markup as the terminal's room shows it: the library's markup reader
// (text/chat_markup.h) gives the rows and styles, and each colour becomes the nearest of the terminal's
// sixteen. The face and size of a font are not looked at: a terminal has one.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/tui/screen.h"

namespace AolIdle::Tui {

struct StyledChar {
    char16_t ch = u' ';
    Style style{};
    friend bool operator==(const StyledChar&, const StyledChar&) = default;
};
using StyledRow = std::vector<StyledChar>;

// The rows of `line`, each character with the style the markup gives it, starting from `base`: where no
// font tag gave a colour, base's shows.
std::vector<StyledRow> RenderChatMarkup(std::u16string_view line, const Style& base);

// The terminal colour nearest to 0xRRGGBB.
Colour NearestColour(std::uint32_t rgb);

}  // namespace AolIdle::Tui
