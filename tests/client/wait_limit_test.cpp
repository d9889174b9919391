// The wait limit's setter: every value it takes leaves a limit that a wait reaches, on the virtual clock.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "client/backend.h"
#include "client/wait.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kBefore = 5;

struct LimitCase {
    const char* what;
    double asked;
    double limit;  // the limit after SetWaitLimitSeconds(kBefore) and SetWaitLimitSeconds(asked)
};

const LimitCase kCases[] = {
    {"a plain value", 2.5, 2.5},
    {"zero", 0, 0},
    {"a negative value counts as 0", -3, 0},
    {"minus infinity counts as 0", -kInfinity, 0},
    {"NaN names no time: the default", std::numeric_limits<double>::quiet_NaN(), kDefaultWaitLimitSeconds},
    {"the longest limit itself", kLongestWaitLimitSeconds, kLongestWaitLimitSeconds},
    {"past the longest limit gives the longest", kLongestWaitLimitSeconds + 0.5, kLongestWaitLimitSeconds},
    {"a value no clock reaches gives the longest", 1e300, kLongestWaitLimitSeconds},
    {"infinity gives the longest", kInfinity, kLongestWaitLimitSeconds},
};

TEST(WaitLimitTest, EveryValueSetLeavesAFiniteLimit) {
    for (const LimitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Sim::SimWindowSystem desktop;
        ScopedWindowSystem guard(desktop);
        SetWaitLimitSeconds(kBefore);
        SetWaitLimitSeconds(c.asked);
        EXPECT_EQ(WaitLimitSeconds(), c.limit);
    }
}

// A wait for what never comes ends at the limit the setter left; a pass cap stands for "never" on the old
// code, so a wait that would not end fails the test instead of hanging it.
TEST(WaitLimitTest, AWaitForWhatNeverComesEndsAtTheLimitLeftWhateverWasAsked) {
    for (const double asked : {std::numeric_limits<double>::quiet_NaN(), -kInfinity}) {
        SCOPED_TRACE(asked);
        Sim::SimWindowSystem desktop;
        ScopedWindowSystem guard(desktop);
        SetWaitLimitSeconds(kBefore);
        SetWaitLimitSeconds(asked);
        const double expected = WaitLimitSeconds();
        ASSERT_TRUE(std::isfinite(expected));
        int passes = 0;
        const double start = desktop.Clock().SteadyNow();
        const bool came = WaitUntil([&] {
            DeliverMessages();
            return ++passes > 100000;  // 1000 s of deliveries: far past any limit here
        });
        EXPECT_FALSE(came);
        EXPECT_NEAR(desktop.Clock().SteadyNow() - start, expected, 0.011);
    }
}

// After a limit of 0, a caller asking for as long as it takes gets waits that last, not the 0 it left.
TEST(WaitLimitTest, AfterALimitOfZeroALongLimitAskedWaitsForWhatComesLate) {
    for (const double asked : {1e6, kInfinity, kLongestWaitLimitSeconds + 1}) {
        SCOPED_TRACE(asked);
        Sim::SimWindowSystem desktop;
        ScopedWindowSystem guard(desktop);
        SetWaitLimitSeconds(0);
        SetWaitLimitSeconds(asked);
        const double start = desktop.Clock().SteadyNow();
        // What is waited for comes two minutes on, a second a pass.
        const bool came = WaitUntil([&] {
            desktop.Clock().Advance(1);
            return desktop.Clock().SteadyNow() - start >= 120;
        });
        EXPECT_TRUE(came);
        EXPECT_NEAR(desktop.Clock().SteadyNow() - start, 120, 0.3);
    }
}

}  // namespace
}  // namespace AolAutomation
