#pragma once
// Names on Linux for the Windows-1252 paths the helpers pass.

#include <optional>
#include <string>

#include "desktop/desktop_system.h"

namespace AolAutomation::Posix {

// The path as UTF-8.
std::string Utf8Path(const std::string& path);
// A UTF-8 name read as UTF-16; bytes that are no UTF-8 become U+FFFD.
std::u16string FromUtf8(const std::string& name);

// The folder part ("." when there is none) and the last part of a UTF-8 path.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// The entry the path names: as written when it exists, else the one in its folder whose name matches the
// last part ignoring letter case; none when there is neither.
std::optional<std::string> ExistingPath(const std::string& path);

// A whole file read, and written by replacing it (see PosixDesktopSystem), at a UTF-8 path.
std::optional<std::string> ReadFileAt(const std::string& utf8);
bool WriteFileAt(const std::string& utf8, const std::string& bytes);

// The attribute bits of an existing entry (see PosixDesktopSystem), or kNoAttributes.
std::uint32_t AttributesOf(const std::string& path);

// The name of the attribute that holds the DOS attributes, and its text for a set of bits.
inline constexpr const char* kDosAttributeName = "user.DOSATTRIB";
std::string DosAttributeText(std::uint32_t attributes);

}  // namespace AolAutomation::Posix
