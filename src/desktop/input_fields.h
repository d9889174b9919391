#pragma once
// The field syntax of list files: how the loaders split a file into items, and how the savers write an item
// so that it comes back whole.

#include <string>
#include <string_view>
#include <vector>

namespace AolAutomation {

// The fields of `bytes`, in order. A field ends at a comma or at the end of a line (CR LF, CR or LF);
// spaces in front of it are skipped; a field that begins with a double quotation mark runs to the next one
// on its line (across commas), both marks dropped, and whatever follows up to the next comma or line end is
// dropped too; with no closing mark on its line it runs to the line's end. An empty line is one empty
// field; the end of the file after a line end starts none.
std::vector<std::string> ReadInputFields(std::string_view bytes);

// `item` as a field that reads back as that one item: inside double quotation marks when it holds a comma
// or begins with a space. An item holding a double quotation mark cannot be written so and goes as it is.
std::string FieldForItem(std::string_view item);

}  // namespace AolAutomation
