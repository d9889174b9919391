#pragma once
// The simulated client's chat room as the terminal shows it: its name in a title bar, its transcript with
// the chat markup rendered (newest line at the bottom), its members at the right when there is room, and
// its input box with the Send button. Only the lines that reach the screen are rendered, so a frame costs
// the same however long the room has been talking.

#include <climits>
#include <string>
#include <vector>

#include "platform/tui/chat_markup.h"
#include "platform/tui/room_picture.h"
#include "platform/tui/screen.h"

namespace AolIdle::Tui {

// A line of the room as rows of `width`: the speaker's name and a colon, then the line's markup rendered,
// its own line breaks kept and its rows wrapped under the start of the text (indented at most 12).
std::vector<StyledRow> TranscriptRows(const RoomLinePicture& line, int width = INT_MAX);

// The same rows as text only, unwrapped: what a plain view prints for the line.
std::vector<std::u16string> TranscriptText(const RoomLinePicture& line);

// Draws the room into `area`. `scrollBack` is how many transcript rows are hidden below the newest ones;
// it is kept within what there is. Returns the transcript's area, for the mouse.
CellRect DrawRoom(Screen& screen, const CellRect& area, RoomPicture& room, int& scrollBack);

}  // namespace AolIdle::Tui
