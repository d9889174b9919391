#pragma once
// Whether the tests run under Wine, where a few things differ from Windows (docs/windows-tier.md).

namespace AolAutomation::Testing {

// Wine's version (its ntdll exports wine_get_version), or null on Windows.
const char* WineVersion();
inline bool OnWine() {
    return WineVersion() != nullptr;
}

}  // namespace AolAutomation::Testing
