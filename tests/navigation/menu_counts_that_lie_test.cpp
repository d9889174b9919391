// The menu runner against menus that claim more items than they have: it looks at a bounded number of
// items and ends, running nothing.

#include <gtest/gtest.h>

#include <limits>

#include "automation/navigation/menu_runner.h"
#include "client/backend.h"
#include "client/client_tree.h"
#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"
#include "support/forwarding_window_system.h"

namespace AolAutomation {
namespace {

// Every menu claims `count` items; the item texts it is asked for are counted.
class ClaimingMenus final : public Testing::ForwardingWindowSystem {
  public:
    ClaimingMenus(WindowSystem& inner, std::int32_t count) : ForwardingWindowSystem(inner), count_(count) {}
    std::int32_t GetMenuItemCount(MenuHandle) override { return count_; }
    std::int32_t GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                std::uint32_t flags) override {
        ++texts;
        return ForwardingWindowSystem::GetMenuStringA(menu, item, buffer, flags);
    }
    std::int64_t texts = 0;

  private:
    std::int32_t count_;
};

TEST(MenuCountsThatLieTest, AMenuBarClaimingBillionsOfItemsIsLookedAtForTheBoundAndRunsNothing) {
    for (const std::int32_t count : {1000000000, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(count);
        Sim::SimWindowSystem desktop;
        ClaimingMenus menus(desktop, count);
        ScopedWindowSystem guard(menus);
        const WindowHandle frame = desktop.Windows().CreateWindow(Sim::Spec("AOL Frame25", "America Online"));
        const MenuHandle bar = desktop.Menus().CreateMenu();
        const MenuHandle dropDown = desktop.Menus().CreateMenu();
        desktop.Menus().AppendMenuItem(dropDown, "&Open", 77);
        desktop.Menus().AppendSubMenu(bar, "&File", dropDown);
        desktop.Windows().SetMenu(frame, bar);

        RunMenuByText(u"nowhere");

        EXPECT_LE(menus.texts, kMostWalkSteps);
        EXPECT_GT(menus.texts, 0);
        for (const auto& m : desktop.Windows().Received(frame))
            EXPECT_NE(m.message, WM_COMMAND);
    }
}

}  // namespace
}  // namespace AolAutomation
