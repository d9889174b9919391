#pragma once
// A line of the room as text for a plain terminal, in UTF-8.

#include <string>
#include <vector>

#include "fakeclient/model/client_model.h"

namespace AolIdle {

// The rows the terminal window's room pane shows for the line, unwrapped: the speaker and a colon, then
// the markup rendered (tags taken out), each further row indented under the start of the text.
std::vector<std::string> RoomLineRows(const AolAutomation::FakeClient::RoomLine& line);

// The line as it was posted, markup kept, after the speaker and a colon: a row for each of its lines (at
// CR LF, a lone CR or LF), each further row indented under the start of the text.
std::vector<std::string> RawRoomLine(const AolAutomation::FakeClient::RoomLine& line);

// The client's Windows-1252 bytes as UTF-8.
std::string Utf8FromAnsi(std::string_view bytes);

}  // namespace AolIdle
