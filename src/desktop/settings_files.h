#pragma once
// Keys of settings files in the platform's private-profile format.

#include <string>

namespace AolAutomation {

// Stores `value` under `key` (turned to upper case) in `section` of `fileName`. Nothing is written when the
// section, key or value holds CR or LF, which would write further keys or sections into the file.
void WriteIni(const std::u16string& section, const std::u16string& key, const std::u16string& value,
              const std::u16string& fileName);

// The value of `key` (asked in lower case; the format matches names regardless of letter case) in
// `section` of `fileName`, at most 749 characters of it; the empty text when there is none.
std::u16string ReadIni(const std::u16string& section, const std::u16string& key,
                       const std::u16string& fileName);

}  // namespace AolAutomation
