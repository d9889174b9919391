// Pause on the virtual clock: when it returns and whether it let messages through.

#include "client/pause.h"

#include <gtest/gtest.h>

#include "client/backend.h"
#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

struct PauseCase {
    double entry;
    std::int32_t seconds;
    double returnsAt;
    bool delivers;
};

class PauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseTest, ReturnsWhenTheClockReachesTheRoundedStartPlusSeconds) {
    const PauseCase c = GetParam();
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    desktop.Clock().SetClock(c.entry);
    // A posted message shows whether Pause delivered anything.
    const WindowHandle window = desktop.Windows().CreateWindow(Sim::Spec("Probe"));
    desktop.PostMessageA(window, WM_USER, 0, 0);

    Pause(c.seconds);

    const double now = desktop.Clock().Now();
    EXPECT_NEAR(now, c.returnsAt, 0.011) << "entry " << c.entry << " seconds " << c.seconds;
    EXPECT_EQ(!desktop.Windows().Received(window).empty(), c.delivers)
        << "entry " << c.entry << " seconds " << c.seconds;
}

INSTANTIATE_TEST_SUITE_P(Clock, PauseTest,
                         ::testing::Values(PauseCase{100.2, 1, 101.0, true},  // 0.8 s
                                           PauseCase{100.7, 1, 102.0, true},  // 1.3 s
                                           PauseCase{100.5, 1, 101.0, true},  // tie to the even 100
                                           PauseCase{101.5, 1, 103.0, true},  // tie to the even 102
                                           PauseCase{100.2, 0, 100.2, false},
                                           PauseCase{100.7, 0, 101.0, true},
                                           PauseCase{100.7, -1, 100.7, false},
                                           PauseCase{100.0, 3, 103.0, true}));

TEST(PauseAcrossMidnight, EndsAboutTheRequestedSecondsAfterTheCall) {
    struct Case {
        double entry;
        std::int32_t seconds;
        double elapsedAtLeast, elapsedAtMost;
    };
    // The last one starts in the day's last half second, whose rounded start is 86400.
    for (const Case& c :
         {Case{86399.2, 1, 0.7, 0.9}, Case{86398.0, 5, 4.9, 5.1}, Case{86399.7, 1, 1.2, 1.4}}) {
        Sim::SimWindowSystem desktop;
        ScopedWindowSystem guard(desktop);
        desktop.Clock().SetClock(c.entry);
        std::int64_t deliveries = 0;
        const WindowHandle window = desktop.Windows().CreateWindow(Sim::Spec("Probe"));
        desktop.Windows().SetWindowProc(window,
                                        [&](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message&) {
                                            ++deliveries;
                                            d.PostMessageA(w, WM_USER, 0, 0);
                                            return 0;
                                        });
        desktop.PostMessageA(window, WM_USER, 0, 0);

        Pause(c.seconds);

        // Each delivery is one 10 ms step of the virtual clock.
        const double elapsed = static_cast<double>(deliveries) * 0.01;
        EXPECT_GE(elapsed, c.elapsedAtLeast) << "entry " << c.entry;
        EXPECT_LE(elapsed, c.elapsedAtMost) << "entry " << c.entry;
        EXPECT_LT(desktop.Clock().Now(), 10.0) << "the clock went past midnight";
    }
}

TEST(PauseReentrancy, AnEventRunningInsideThePauseFinishesFirst) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    desktop.Clock().SetClock(500.0);
    std::vector<std::string> order;
    const WindowHandle window = desktop.Windows().CreateWindow(Sim::Spec("Probe"));
    desktop.Windows().SetWindowProc(window, [&](Sim::SimWindowSystem&, WindowHandle, const Sim::Message&) {
        order.push_back("inner start");
        Pause(1);
        order.push_back("inner end");
        return 0;
    });
    desktop.PostMessageA(window, WM_USER, 0, 0);

    order.push_back("outer start");
    Pause(1);
    order.push_back("outer end");

    EXPECT_EQ(order, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_NEAR(desktop.Clock().Now(), 501.0, 0.011);
}

}  // namespace
}  // namespace AolAutomation
