#pragma once
// Names on Linux for the Windows-1252 paths the helpers pass.

#include <optional>
#include <string>
#include <string_view>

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
// The bits the helpers keep there.
inline constexpr std::uint32_t kDosKeptBits =
    kAttributeReadOnly | kAttributeHidden | kAttributeSystem | kAttributeArchive;
std::string DosAttributeText(std::uint32_t attributes);
// The whole value of that attribute (of any length), or none.
std::optional<std::string> DosAttributeValue(const std::string& path);
// The bits a value holds: the hex text before its first NUL, whatever follows; none when it is no "0x" and
// hex digits.
std::optional<std::uint32_t> DosBits(std::string_view value);
// The value with its hex text set to `bits` and whatever follows its first NUL kept; the value itself when
// it already holds those bits.
std::string DosAttributeWithBits(std::string_view value, std::uint32_t bits);

}  // namespace AolAutomation::Posix
