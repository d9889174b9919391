#pragma once
// The room's transcript as the double's own window shows it, laid out in pixels: each line with its speaker
// and a colon, its chat markup rendered as the terminal's room pane renders it (text/chat_markup.h), wrapped
// at the window's width, each further row indented under the start of the text, the newest line at the
// bottom. How wide a text is comes from the caller, who knows the fonts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fakeclient/model/client_model.h"
#include "text/chat_markup.h"

namespace AolAutomation::FakeClient {

// A piece of a row: where it starts, its text and its style.
struct PlacedRun {
    int x = 0;    // its left edge, in pixels from the left of the text area
    int row = 0;  // its row, from 0 at the top of the text area
    std::u16string text;
    MarkupStyle style;
    // Equal when every part is.
    friend bool operator==(const PlacedRun&, const PlacedRun&) = default;
};

// The width in pixels of `text` in `style`.
using MeasureText = std::function<int(std::u16string_view text, const MarkupStyle& style)>;

// The runs of the last `rows` rows that `lines` make in a text area `width` pixels wide. A row always takes
// a character at least, so a window narrower than one still shows everything, a character a row.
std::vector<PlacedRun> LayOutTranscript(const std::vector<RoomLine>& lines, int width, int rows,
                                        const MeasureText& measure);

}  // namespace AolAutomation::FakeClient
