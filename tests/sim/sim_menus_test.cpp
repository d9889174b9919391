// Menus and the screen on their own, read through the seam's calls they answer.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "client/win_constants.h"
#include "platform/sim/sim_menus.h"
#include "platform/sim/sim_screen.h"

namespace AolAutomation {
namespace {

TEST(SimMenusTest, ItemsReadByPositionAndByCommandDownIntoSubmenus) {
    Sim::SimMenus menus;
    const MenuHandle bar = menus.CreateMenu();
    const MenuHandle file = menus.CreateMenu();
    menus.AppendSubMenu(bar, "&File", file);
    menus.AppendMenuItem(bar, "&Help", 90);
    menus.AppendMenuItem(file, "&Open", 10);
    menus.AppendMenuSeparator(file);
    menus.AppendMenuItem(file, "E&xit", 11);

    EXPECT_EQ(menus.GetMenuItemCount(bar), 2);
    EXPECT_EQ(menus.GetMenuItemCount(0xBAD), -1);
    EXPECT_EQ(menus.GetSubMenu(bar, 0), file);
    EXPECT_EQ(menus.GetSubMenu(bar, 1), 0u);
    EXPECT_EQ(menus.GetMenuItemID(bar, 0), 0xFFFFFFFFu);   // opens a submenu
    EXPECT_EQ(menus.GetMenuItemID(file, 1), 0u);           // the separator
    EXPECT_EQ(menus.GetMenuItemID(file, 3), 0xFFFFFFFFu);  // past the end

    std::array<char, 16> buffer{};
    EXPECT_EQ(menus.GetMenuStringA(bar, 11, buffer, 0), 5);  // by command, found in the submenu
    EXPECT_EQ(std::string(buffer.data()), "E&xit");
    EXPECT_EQ(menus.GetMenuStringA(bar, 1, buffer, MF_BYPOSITION), 5);
    EXPECT_EQ(std::string(buffer.data()), "&Help");
    EXPECT_EQ(menus.GetMenuStringA(bar, 12, buffer, 0), 0);
}

TEST(SimScreenTest, TheScreensSizeAndTheCursorAreWhatWasSet) {
    Sim::SimScreen screen;
    EXPECT_EQ(screen.GetSystemMetrics(SM_CXSCREEN), 1024);
    screen.SetScreenSize(800, 600);
    EXPECT_EQ(screen.GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(screen.GetSystemMetrics(SM_CYSCREEN), 600);
    EXPECT_TRUE(screen.SetCursorPos(12, 34));
    Point at{};
    EXPECT_TRUE(screen.GetCursorPos(at));
    EXPECT_EQ(at.x, 12);
    EXPECT_EQ(at.y, 34);
    EXPECT_EQ(screen.Cursor().x, 12);
}

}  // namespace
}  // namespace AolAutomation
