#pragma once
// Entering a chat room by name through the client's room links.

#include <string>

namespace AolAutomation {

// Takes the client to the room link "aol://2719:2-2-" followed by `text` exactly, through the keyword box
// (Keyword). Returns at once, without waiting for the room.
void EnterRoom2(const std::u16string& text);
// Takes the client to the room link "aol://2719:21-2-" followed by `text` exactly, through the keyword
// box (Keyword). Returns at once, without waiting for the room.
void EnterRoom21(const std::u16string& text);
// Takes the client to the room link "aol://2719:61-2-" followed by `text` exactly, through the keyword
// box (Keyword). Returns at once, without waiting for the room.
void EnterRoom61(const std::u16string& text);

// Waits until the open chat room's caption, without spaces and in lower case, equals `text` made the same
// way, or until the client shows its "America Online" dialog with an "OK" button; in that case presses
// the button with the space bar, twice a pass, until the dialog is gone. Delivers messages in every pass.
// `text` is left without spaces and in lower case. Each wait gives up at the library's wait limit and
// returns there.
void WaitForRoom(std::u16string& text);

}  // namespace AolAutomation
