#pragma once
// Compares a recorded sequence with an expected table; a failure shows both side by side, row by row.

#include <gtest/gtest.h>

#include "support/side_by_side.h"

#include <string>
#include <vector>

namespace AolAutomation::Testing {

// Recorded calls (already printable) against the expected table.
inline ::testing::AssertionResult SameSequence(const std::vector<std::string>& expected,
                                               const std::vector<std::string>& actual) {
    return TestSupport::SideBySidePrinted(expected, actual);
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
