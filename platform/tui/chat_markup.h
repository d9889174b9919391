#pragma once
// A line of the client's chat markup as the room shows it. Font tags set the colour (and, with "back",
// the background); <b>, <i> and <u> set bold, italic and underline until their closing tags; </font>
// returns to the colours before the last font tag. Tags are not shown, unknown ones included; everything
// else, the decorative characters too and a < that starts no tag, shows as itself. The face and size of a
// font are not looked at: a terminal has one. CR LF, a lone CR or LF, and <br> start a new row.

#include <cstdint>
#include <optional>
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

// The rows of `line`, each character with the style the markup gives it, starting from `base`.
std::vector<StyledRow> RenderChatMarkup(std::u16string_view line, const Style& base);

// The terminal colour nearest to 0xRRGGBB.
Colour NearestColour(std::uint32_t rgb);
// A colour as markup writes it: "#RRGGBB", "RRGGBB" or one of the common names; none if it is neither.
std::optional<std::uint32_t> ParseMarkupColour(std::u16string_view value);

}  // namespace AolIdle::Tui
