// The toolbar popup-menu procedure on the simulated desktop: which popup menu its wait takes, how long it
// lasts on the virtual clock, and the cursor put back on every way out.

#include <gtest/gtest.h>

#include <stdexcept>

#include "automation/account/member_profile.h"
#include "automation/navigation/toolbar_menu.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "support/expect_sequence.h"
#include "support/sim_tier.h"

namespace AolAutomation {
namespace {

const Point kUsersPlace{300, 200};

class PickToolbarMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetWaitLimitSeconds(0.05);
        desktop().Screen().SetScreenSize(800, 600);
        desktop().SetCursorPos(kUsersPlace.x, kUsersPlace.y);
    }
    Sim::SimWindowSystem& desktop() { return tier.Desktop(); }
    std::vector<std::string> Posted() {
        return Testing::CallsStartingWith(tier.Trace().Calls(), {"PostMessageA", "SetCursorPos"});
    }
    // The client's popup menu, 0 when none is open.
    WindowHandle ClientMenu() {
        for (WindowHandle w : desktop().Windows().Children(0)) {
            std::uint32_t process = 0;
            desktop().GetWindowThreadProcessId(w, &process);
            if (desktop().Windows().ClassName(w) == "#32768" && process == Sim::kClientProcess) return w;
        }
        return 0;
    }
    Testing::SimTier tier;
};

TEST_F(PickToolbarMenuTest, TheMenuIsSeenAMomentAfterTheClickThatTheClientTookWhileTheWaitDeliveredNothing) {
    const double start = desktop().Clock().Now();

    PickToolbarMenu(3, {VK_DOWN});

    const double took = desktop().Clock().Now() - start;
    EXPECT_GE(took, Sim::SimPopupMenus::kPopupMenuShowSeconds);
    EXPECT_LT(took, Sim::SimPopupMenus::kPopupMenuShowSeconds + 0.001);
    EXPECT_NE(ClientMenu(), 0u);
    EXPECT_EQ(desktop().Screen().Cursor(), kUsersPlace);
}

TEST_F(PickToolbarMenuTest, AnotherProgramsPopupMenuTakesNoKeysVisibleOrNot) {
    // Another program's popup menu on top, and an icon that opens none: the wait takes only a menu of the
    // client's process, so it runs to the limit and no key is posted, even with that menu visible (keys
    // typed into it would run that program's commands).
    for (const bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "visible" : "hidden");
        Sim::WindowSpec spec = Sim::Spec("#32768");
        spec.visible = visible;
        const WindowHandle foreign = desktop().Windows().CreateWindow(spec);
        tier.Trace().NameHandle(foreign, "foreign");
        tier.Trace().NameHandle(tier.Model().ToolbarIcon(1), "icon1");
        tier.Trace().Clear();

        EXPECT_FALSE(PickToolbarMenu(1, {VK_DOWN, VK_RETURN}));

        const std::vector<std::string> expected = {
            "SetCursorPos(12000, 9000) = 1", "PostMessageA(icon1, WM_LBUTTONDOWN, 0, 0) = 1",
            "PostMessageA(icon1, WM_LBUTTONUP, 0, 0) = 1", "SetCursorPos(300, 200) = 1"};
        EXPECT_TRUE(Testing::SameSequence(expected, Posted()));
        EXPECT_EQ(FindPopupMenu(), 0u) << "the locator does not give another program's menu";
        EXPECT_EQ(ClientMenu(), 0u);
        desktop().Windows().DestroyWindow(foreign);
    }
}

TEST_F(PickToolbarMenuTest, TheCursorIsParkedPinnedToTheCornerAndPutBackWhenTheWaitIsBrokenOff) {
    // The click reaches a procedure that breaks off with an exception while the routine waits.
    const WindowHandle icon = tier.Model().ToolbarIcon(1);
    Point during{};
    desktop().Windows().SetWindowProc(
        icon, [&](Sim::SimWindowSystem& d, WindowHandle, const Sim::Message&) -> std::int32_t {
            during = d.Screen().Cursor();
            throw std::runtime_error("broken off");
        });

    EXPECT_THROW(PickToolbarMenu(1, {VK_DOWN}), std::runtime_error);

    EXPECT_EQ(during, (Point{799, 599}));
    EXPECT_EQ(desktop().Screen().Cursor(), kUsersPlace);
    const auto cursor = Testing::CallsStartingWith(tier.Trace().Calls(), {"GetCursorPos", "SetCursorPos"});
    EXPECT_EQ(cursor,
              (std::vector<std::string>{"GetCursorPos() = 1 (300, 200)", "SetCursorPos(12000, 9000) = 1",
                                        "SetCursorPos(300, 200) = 1"}));
}

}  // namespace
}  // namespace AolAutomation
