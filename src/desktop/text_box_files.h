#pragma once
// A text box saved to a file and loaded back.

#include <string>

#include "client/program_controls.h"

namespace AolAutomation {

// Writes the text box's whole text and CR LF to `path`, replacing the file whole; a file that cannot be
// written keeps what it held.
void SaveTextBox(ProgramTextBox& textBox, const std::u16string& path);

// Sets the text box's text to the whole file, line breaks and all. A file that cannot be opened or read
// leaves the text box as it was.
void LoadTextBox(ProgramTextBox& textBox, const std::u16string& path);

}  // namespace AolAutomation
