#pragma once
// Compares two sequences of lines; when they differ, the failure lists them row by row as
// "expected | actual", marking the rows that differ, so a long line shows where it goes wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// Bytes as they read: printable ASCII as it is, anything else as \xNN.
inline std::string Printable(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", u);
            out += escape;
        }
    }
    return out;
}

// UTF-16 text: printable ASCII as it is, anything else as \uNNNN.
inline std::string Printable(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'\\') {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out;
}

// Lines already in printable form, side by side.
inline ::testing::AssertionResult SideBySidePrinted(const std::vector<std::string>& left,
                                                    const std::vector<std::string>& right) {
    if (left == right) return ::testing::AssertionSuccess();
    std::size_t width = std::string_view("expected").size();
    for (const std::string& line : left)
        width = std::max(width, line.size());
    const std::size_t rows = std::max(left.size(), right.size());
    auto pad = [&](std::string text) {
        text.resize(width, ' ');
        return text;
    };
    auto result = ::testing::AssertionFailure();
    result << "lines differ: " << left.size() << " expected, " << right.size() << " actual\n"
           << "      " << pad("expected") << " | actual\n";
    for (std::size_t row = 0; row < rows; ++row) {
        const bool hasLeft = row < left.size(), hasRight = row < right.size();
        const bool same = hasLeft && hasRight && left[row] == right[row];
        char number[32];
        std::snprintf(number, sizeof number, "%c%4zu ", same ? ' ' : '*', row);
        result << number << pad(hasLeft ? left[row] : "(none)") << " | " << (hasRight ? right[row] : "(none)")
               << "\n";
    }
    return result;
}

template <typename Line>
::testing::AssertionResult SideBySide(const std::vector<Line>& expected, const std::vector<Line>& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    std::vector<std::string> left, right;
    for (const Line& line : expected)
        left.push_back(Printable(line));
    for (const Line& line : actual)
        right.push_back(Printable(line));
    if (left == right) right.back() += "  (differs in a way that prints the same)";
    return SideBySidePrinted(left, right);
}

}  // namespace TestSupport
