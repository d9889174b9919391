#pragma once
// Keys of settings files in the platform's private-profile format.

#include <string>

namespace AolAutomation {

// Stores `value` under `key` (turned to upper case) in `section` of `fileName`. Nothing is written for
// names that could not be read back: a section, key or value holding CR, LF or NUL; a section or key with a
// character outside the code page; a key holding "="; a key beginning with "[" (blanks aside) when it or
// the value holds "]", which the format reads as a section header.
void WriteIni(const std::u16string& section, const std::u16string& key, const std::u16string& value,
              const std::u16string& fileName);

// The value of `key` (asked in lower case; the format matches names regardless of letter case) in
// `section` of `fileName`, at most 749 characters of it; the empty text when there is none, and for a
// section or key WriteIni would not write.
std::u16string ReadIni(const std::u16string& section, const std::u16string& key,
                       const std::u16string& fileName);

}  // namespace AolAutomation
