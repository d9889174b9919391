#pragma once
// Whether a file exists, and its attributes read and set.

#include <cstdint>
#include <string>

namespace AolAutomation {

// True when `path` is not empty and the existence search finds it (wildcards allowed). Hidden files,
// system files and folders are not found; read-only and archived ones are.
bool FileExists(const std::u16string& path);

// Sets the attributes of a file the existence search finds to exactly hidden (2), replacing the whole set.
// A path with wildcards, or one the search does not find, is left alone.
void HideFile(const std::u16string& path);
// Sets the attributes of a file the existence search finds to exactly read-only (1), replacing the whole
// set. A path with wildcards, or one the search does not find, is left alone.
void MakeFileReadOnly(const std::u16string& path);
// Clears every attribute (0) of a file the existence search finds. A path with wildcards, or one the search
// does not find, is left alone.
void MakeFileNormal(const std::u16string& path);

// The attribute bits of a file the existence search finds; 0 otherwise, and for a path with wildcards.
std::int16_t FileAttributes(const std::u16string& path);

}  // namespace AolAutomation
