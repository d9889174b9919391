// The unique-handle template: every handle it is given is closed exactly once, however it is passed on,
// and the seam's process handle goes back through the seam.

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "client/unique_handle.h"
#include "client/unique_process.h"
#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

// Closing writes the value into the log the traits were given; 0 holds nothing.
struct LoggedTraits {
    using Value = int;
    std::vector<int>* closed = nullptr;
    static Value Invalid() noexcept { return 0; }
    void Close(Value value) const noexcept { closed->push_back(value); }
};
using Logged = UniqueHandle<LoggedTraits>;

TEST(UniqueHandleTest, EachHandleIsClosedOnceWhateverHappensToItsOwner) {
    std::vector<int> closed;
    const LoggedTraits log{&closed};
    {
        Logged a(1, log);
        Logged b(std::move(a));  // moved: only b closes 1
        EXPECT_FALSE(a);
        Logged c(2, log);
        c = std::move(b);  // 2 closed now, 1 moves over
        EXPECT_EQ(closed, std::vector<int>{2});
        c.reset(3);  // 1 closed
        Logged d(4, log);
        const int taken = d.release();  // not closed by anyone here
        EXPECT_EQ(taken, 4);
        Logged empty;
        EXPECT_FALSE(empty);
        Logged zero(0, log);  // the invalid value is never closed
    }
    EXPECT_EQ(closed, (std::vector<int>{2, 1, 3}));

    closed.clear();
    EXPECT_THROW(
        {
            Logged e(5, log);
            throw std::runtime_error("left by an exception");
        },
        std::runtime_error);
    EXPECT_EQ(closed, std::vector<int>{5});
}

TEST(UniqueHandleTest, AProcessOpenedThroughTheSeamIsClosedThroughIt) {
    Sim::SimWindowSystem desktop;
    desktop.Windows().CreateWindow(Sim::Spec("AOL Frame25", "America Online", 0, Sim::kClientProcess));
    {
        const UniqueProcess process =
            OpenUniqueProcess(desktop, MEMBER_READ_ACCESS, false, Sim::kClientProcess);
        EXPECT_TRUE(process);
        EXPECT_EQ(desktop.Memory().OpenProcessHandles(), 1u);
        const UniqueProcess refused = OpenUniqueProcess(desktop, MEMBER_READ_ACCESS, false, 4242);
        EXPECT_FALSE(refused);
    }
    EXPECT_EQ(desktop.Memory().OpenProcessHandles(), 0u);
}

}  // namespace
}  // namespace AolAutomation
