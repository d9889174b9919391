#pragma once
// Two routines built on the library: a line said in the open chat room, and the room's members saved to a
// file.

#include <string>

namespace HelloRoom {

// Says `line` in the open chat room; false, and nothing said, when no room is open.
bool SayInRoom(const std::u16string& line);

// Saves the open room's member names, the user's own left out, one a line, to the file at `path`;
// returns how many were saved (0 without a room).
int SaveMembers(const std::u16string& path);

}  // namespace HelloRoom
