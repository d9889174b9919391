// The n-th-child chain against a client that always answers with another window: it ends within the bound
// of a walk instead of following the chain for as long as n says.

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "client/backend.h"
#include "client/client_tree.h"
#include "client/nth_child.h"
#include "platform/sim/sim_window_system.h"
#include "support/forwarding_window_system.h"

namespace AolAutomation {
namespace {

// Every lookup finds one more window; past far more lookups than a walk makes it gives up on the caller.
class EndlessChildren final : public Testing::ForwardingWindowSystem {
  public:
    using ForwardingWindowSystem::ForwardingWindowSystem;
    WindowHandle FindWindowExA(WindowHandle, WindowHandle after, MatchText, MatchText) override {
        if (++lookups > 2 * static_cast<std::int64_t>(kMostWalkSteps)) throw std::runtime_error("endless");
        return after + 1;
    }
    std::int64_t lookups = 0;
};

TEST(NthChildBoundTest, AChainPastTheWalkBoundIsZeroWithoutALookup) {
    const struct {
        std::int32_t n;
        bool found;
        std::int64_t lookups;
    } cases[] = {
        {kMostWalkSteps, true, kMostWalkSteps},
        {kMostWalkSteps + 1, false, 0},
        {std::numeric_limits<std::int32_t>::max(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Sim::SimWindowSystem desktop;
        EndlessChildren endless(desktop);
        ScopedWindowSystem guard(endless);
        EXPECT_EQ(NthChild(7, "_AOL_Icon", c.n) != 0, c.found);
        EXPECT_EQ(endless.lookups, c.lookups);
    }
}

}  // namespace
}  // namespace AolAutomation
