// Popup menus made of the windows, the clock and the menus alone, with no desktop around them.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "client/client_names.h"
#include "client/win_constants.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_menus.h"
#include "platform/sim/sim_popup_menus.h"
#include "platform/sim/sim_windows.h"

namespace AolAutomation {
namespace {

TEST(SimPopupMenusTest, AMenuShowsAMomentAfterItOpensAndTakesKeysOnItsOwnParts) {
    Sim::SimWindows windows;
    Sim::SimClock clock;
    Sim::SimMenus menus;
    Sim::SimPopupMenus popups(windows, clock, menus);
    const MenuHandle menu = menus.CreateMenu();
    menus.AppendMenuItem(menu, "Ignore", 1);
    menus.AppendMenuSeparator(menu);
    menus.AppendMenuItem(menu, "Profile", 2);

    std::optional<std::uint32_t> chosen;
    const WindowHandle window =
        popups.TrackPopupMenu(menu, Sim::kClientProcess, [&](std::uint32_t id) { chosen = id; });
    EXPECT_EQ(windows.ClassName(window), ClientNames::kPopupMenu);
    EXPECT_TRUE(windows.IsTopmost(window));
    EXPECT_FALSE(windows.IsWindowVisible(window));
    clock.Advance(Sim::SimPopupMenus::kPopupMenuShowSeconds);
    clock.RunDueTasks(true);  // the client's own task: it runs while the program delivers nothing
    EXPECT_TRUE(windows.IsWindowVisible(window));

    windows.SendMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
    windows.SendMessageA(window, WM_KEYDOWN, VK_DOWN, 0);  // over the separator
    EXPECT_FALSE(chosen.has_value());
    windows.SendMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(chosen, 2u);
    EXPECT_FALSE(windows.IsWindow(window));
}

}  // namespace
}  // namespace AolAutomation
