#pragma once
// List boxes, combo boxes and pairs of list boxes saved to files, one item per line, and loaded back.

#include <string>

#include "client/program_controls.h"

namespace AolAutomation {

// Writes every item, from index 0, each followed by CR LF, replacing the file whole (a file that cannot be
// written keeps what it held). An item holding a comma or beginning with a space goes inside double
// quotation marks, so that it loads back as one item.
void SaveListBox(const std::u16string& path, ProgramList& list);
void SaveComboBox(const std::u16string& path, ProgramCombo& combo);

// Adds every field of the file as a new last item, letting the window system deliver pending messages
// after each. Items already there stay in front. A file that cannot be read adds nothing.
void LoadListBox(const std::u16string& path, ProgramList& list);
void LoadComboBox(const std::u16string& path, ProgramCombo& combo);

// Writes one line per item of the first list: item i of the first, "*", item i of the second (the empty
// text where the second list is shorter), quoted as a whole as the list saves quote an item.
void SaveListPair(const std::u16string& path, ProgramList& first, ProgramList& second);

// Splits every field of the file at its first "*", adding the text before it to the first list and the
// text after it to the second; a field holding no "*" goes whole to the first list, the empty text to the
// second.
void LoadListPair(const std::u16string& path, ProgramList& first, ProgramList& second);

}  // namespace AolAutomation
