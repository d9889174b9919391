#pragma once
// Entering a chat room by name through the client's room links.

#include <string>

namespace AolAutomation {

// Take the client to the room link "aol://2719:2-2-", "aol://2719:21-2-" or "aol://2719:61-2-" followed
// by `text` exactly, through the keyword box. They return at once, without waiting for the room.
void EnterRoom2(const std::u16string& text);
void EnterRoom21(const std::u16string& text);
void EnterRoom61(const std::u16string& text);

}  // namespace AolAutomation
