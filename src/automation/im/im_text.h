#pragma once
// Reading the topmost instant-message window: its conversation, its sender, its last message.
// Each finds the window afresh; without one, each gives the empty text.

#include <string>

namespace AolAutomation {

// The conversation: the text of the window's first "RICHCNTL".
std::u16string GetIMText();

// The caption after its first ":" and the one character that follows it ("Instant Message From: Bob"
// gives "Bob"). Empty when the caption has no ":", or nothing comes after the character that follows it.
std::u16string GetIMSender();

// The conversation after its last tab character and the one character that follows the tab, less the
// text's last character (a conversation without a tab loses its first and last characters). Empty when
// fewer than three characters follow the last tab, or a text without a tab is shorter than three.
std::u16string GetIMLastMessage();

}  // namespace AolAutomation
