#pragma once
// A line of the client's chat markup read for showing, as a room shows it. Font tags set the colour (and,
// with "back", the background); the b, i and u tags set bold, italic and underline until they are closed; a
// closing font tag returns to the colours before the last font tag. Tags are not shown, unknown ones
// included; everything else, the decorative characters too and a less-than sign that starts no tag, shows
// as itself. The face and size of a font are not kept. CR LF, a lone CR or LF, and the br tag start a new
// row.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AolAutomation {

// How markup styles a character.
struct MarkupStyle {
    // 0xRRGGBB; none where no font tag gave one, so the room's own colour shows.
    std::optional<std::uint32_t> colour;
    // 0xRRGGBB; none where no font tag gave one.
    std::optional<std::uint32_t> background;

    // Set by the b, i and u tags until they are closed.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Equal when every part is.
    friend bool operator==(const MarkupStyle&, const MarkupStyle&) = default;
};

// Neighbouring characters of one style.
struct MarkupRun {
    // The characters, as the line has them.
    std::u16string text;
    // Their style.
    MarkupStyle style;
    // Equal when the text and the style are.
    friend bool operator==(const MarkupRun&, const MarkupRun&) = default;
};

// A row as it shows: its runs in order, none for an empty row.
using MarkupRow = std::vector<MarkupRun>;

// The rows of `line`, each as runs of one style, neighbouring runs differing in style; always one row at
// least.
std::vector<MarkupRow> ReadChatMarkup(std::u16string_view line);

// A colour as markup writes it, "#RRGGBB", "RRGGBB" or one of the sixteen common names (letter case
// ignored), as 0xRRGGBB; none if it is neither.
std::optional<std::uint32_t> ParseMarkupColour(std::u16string_view value);

}  // namespace AolAutomation
