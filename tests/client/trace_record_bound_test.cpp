// The tracer's record over a long run: it holds the latest calls within its bound, its sink still sees
// every call, and a record that keeps none leaves the sink the only place calls go.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "client/tracing_window_system.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

// The line a lookup of the `i`-th class records (none is found on the empty desktop).
std::string LookupLine(std::size_t i) {
    return "FindWindowA(\"C" + std::to_string(i) + "\", none) = 0";
}

TEST(TraceRecordBoundTest, TheRecordHoldsTheLatestCallsWithinItsBoundWhileTheSinkSeesEveryOne) {
    struct Case {
        const char* what;
        std::size_t kept;
        std::size_t calls;
        std::size_t minHeld;  // the record holds at least the latest this many
        std::size_t maxHeld;
    };
    const Case cases[] = {
        {"fewer calls than kept: all of them", 50, 30, 30, 30},
        {"many more than kept: the latest, within twice the bound", 50, 1234, 50, 100},
        {"keeping none: the sink only", 0, 500, 0, 0},
        {"keeping all", TracingWindowSystem::kKeepAll, 3 * TracingWindowSystem::kDefaultKept,
         3 * TracingWindowSystem::kDefaultKept, 3 * TracingWindowSystem::kDefaultKept},
        {"the default bound", 0, 5 * TracingWindowSystem::kDefaultKept, TracingWindowSystem::kDefaultKept,
         2 * TracingWindowSystem::kDefaultKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim::SimWindowSystem desktop;
        TracingWindowSystem trace(desktop);
        const bool byDefault = std::string(c.what) == "the default bound";
        if (!byDefault) trace.SetKept(c.kept);
        std::size_t sunk = 0;
        std::string lastSunk;
        trace.SetSink([&](const std::string& line) {
            ++sunk;
            lastSunk = line;
        });
        for (std::size_t i = 0; i < c.calls; ++i)
            trace.FindWindowA("C" + std::to_string(i), std::nullopt);

        EXPECT_EQ(sunk, c.calls);
        EXPECT_EQ(lastSunk, LookupLine(c.calls - 1));
        const std::vector<std::string>& held = trace.Calls();
        ASSERT_GE(held.size(), c.minHeld);
        ASSERT_LE(held.size(), c.maxHeld);
        ASSERT_EQ(trace.Rows().size(), held.size());
        // What is held is the latest calls in order, each row matching its line.
        const std::size_t first = c.calls - held.size();
        for (std::size_t i = 0; i < held.size(); ++i) {
            ASSERT_EQ(held[i], LookupLine(first + i)) << i;
            ASSERT_EQ(trace.Rows()[i].Line(), held[i]) << i;
        }
    }
}

TEST(TraceRecordBoundTest, NarrowingTheBoundDropsTheOldestAtOnce) {
    Sim::SimWindowSystem desktop;
    TracingWindowSystem trace(desktop);
    for (std::size_t i = 0; i < 10; ++i)
        trace.FindWindowA("C" + std::to_string(i), std::nullopt);
    trace.SetKept(3);
    EXPECT_EQ(trace.Calls(), (std::vector<std::string>{LookupLine(7), LookupLine(8), LookupLine(9)}));
    ASSERT_EQ(trace.Rows().size(), 3u);
    EXPECT_EQ(trace.Rows().front().Line(), LookupLine(7));
}

}  // namespace
}  // namespace AolAutomation
