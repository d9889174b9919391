#pragma once
// Compares a recorded sequence with an expected table; a failure shows both side by side, row by row.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace AolAutomation::Testing {

inline ::testing::AssertionResult SameSequence(const std::vector<std::string>& expected,
                                               const std::vector<std::string>& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    std::size_t width = 8;
    for (const std::string& line : expected)
        width = std::max(width, line.size());
    std::ostringstream out;
    out << "sequences differ\n  " << std::string("expected").append(width - 8, ' ') << " | actual\n";
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string e = i < expected.size() ? expected[i] : "";
        const std::string a = i < actual.size() ? actual[i] : "";
        out << (e == a ? "  " : "! ") << e << std::string(width - std::min(width, e.size()), ' ') << " | "
            << a << "\n";
    }
    return ::testing::AssertionFailure() << out.str();
}

// The recorded calls that start with one of the prefixes, in order.
inline std::vector<std::string> CallsStartingWith(const std::vector<std::string>& calls,
                                                  const std::vector<std::string>& prefixes) {
    std::vector<std::string> kept;
    for (const std::string& call : calls) {
        for (const std::string& prefix : prefixes) {
            if (call.rfind(prefix, 0) == 0) {
                kept.push_back(call);
                break;
            }
        }
    }
    return kept;
}

}  // namespace AolAutomation::Testing
