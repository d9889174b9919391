#pragma once
// The private-profile format with Windows' rules, on a file's bytes: "[section]" lines and "key=value" lines
// under them; a section's name runs to its line's last "]", and a line with "[" but no "]" is a key line.
// Section and key names are matched ignoring letter case and the spaces and tabs around them;
// the first of duplicate sections or keys wins; a value is trimmed and loses one pair of outer quotation
// marks (" or '); there are no inline comments; lines end at CR LF, LF or CR. Shared by the Linux layer
// and the simulated one.

#include <optional>
#include <string>
#include <string_view>

namespace AolAutomation::Profile {

// The value of `key` in `section`, or none.
std::optional<std::string> ReadValue(std::string_view file, std::string_view section, std::string_view key);

// The file with `key` in `section` set to `value`: an existing key keeps its place and its spelling and
// every other line stays byte for byte; a new key goes after the last line of the first matching section;
// a new section, with its key, goes at the end. Lines it writes end with CR LF.
std::string WriteValue(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view value);

}  // namespace AolAutomation::Profile
