#pragma once
// Names and values drawn from a fuzzer's input in forms every layer reads back as written.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace AolAutomation::Fuzz {

// Letters, digits and the underscore: never empty.
inline std::string PlainName(FuzzedDataProvider& input) {
    std::string name;
    for (const char c : input.ConsumeRandomLengthString(24)) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') name += c;
    }
    return name.empty() ? "k" : name;
}

// Printable ASCII without quotation marks, no space at either end (a value is read back trimmed).
inline std::string PlainValue(FuzzedDataProvider& input) {
    std::string value;
    for (const char c : input.ConsumeRandomLengthString(64)) {
        if (c >= ' ' && c <= '~' && c != '"' && c != '\'') value += c;
    }
    const std::size_t first = value.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

}  // namespace AolAutomation::Fuzz
