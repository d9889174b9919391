#pragma once
// Readable, exact comparisons of UTF-16 texts for tests.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace AolAutomation::Testing {

// The text between double quotes: printable ASCII as it is; backslash, double quote, CR, LF, TAB and every
// other character as escapes (\uXXXX beyond ASCII), so that two texts are equal exactly when their
// renderings are.
inline std::string Escaped(std::u16string_view text) {
    std::string out = "\"";
    for (const char16_t c : text) {
        if (c == u'\\') {
            out += "\\\\";
        } else if (c == u'"') {
            out += "\\\"";
        } else if (c == u'\r') {
            out += "\\r";
        } else if (c == u'\n') {
            out += "\\n";
        } else if (c == u'\t') {
            out += "\\t";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(c));
            out += code;
        }
    }
    return out + "\"";
}

// Succeeds when the texts are equal; otherwise tells both, escaped.
inline ::testing::AssertionResult SameText(std::u16string_view actual, std::u16string_view expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << Escaped(expected) << ", got " << Escaped(actual);
}

}  // namespace AolAutomation::Testing
