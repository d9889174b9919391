// The menu runner on bare windows and menus of the simulated desktop: the item's text as far as the window
// system copies it into the 100-character buffer, and what the frame is sent.

#include <gtest/gtest.h>

#include "automation/navigation/menu_runner.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

TEST(MenuTextLimitTest, OnlyTheFirst99CharactersOfAnItemAreCompared) {
    // Position:        1 .. 97, 98, 99, 100, 101
    const std::string text = std::string(97, '.') + "abXYZ";
    const struct {
        std::u16string looked;
        bool runs;
    } cases[] = {
        {u"ab", true},   {u".ab", true}, {u"abx", false},  // its last letter is the 100th character
        {u"xyz", false}, {u"z", false},
    };
    for (const auto& c : cases) {
        Sim::SimWindowSystem desktop;
        ScopedWindowSystem guard(desktop);
        const WindowHandle frame = desktop.Windows().CreateWindow(Sim::Spec("AOL Frame25", "America Online"));
        const MenuHandle bar = desktop.Menus().CreateMenu();
        const MenuHandle dropDown = desktop.Menus().CreateMenu();
        desktop.Menus().AppendMenuItem(dropDown, text, 77);
        desktop.Menus().AppendSubMenu(bar, "&Long", dropDown);
        desktop.Windows().SetMenu(frame, bar);

        RunMenuByText(c.looked);

        std::size_t commands = 0;
        for (const auto& m : desktop.Windows().Received(frame))
            commands += m.message == WM_COMMAND && m.wParam == 77 ? 1 : 0;
        EXPECT_EQ(commands, c.runs ? 1u : 0u) << std::string(c.looked.begin(), c.looked.end());
    }
}

TEST(MenuTextLimitTest, ItemTextsOfAnyBytesAndLengthAreReadWithinTheBuffer) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    const WindowHandle frame = desktop.Windows().CreateWindow(Sim::Spec("AOL Frame25", "America Online"));
    const MenuHandle bar = desktop.Menus().CreateMenu();
    const MenuHandle dropDown = desktop.Menus().CreateMenu();
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte.push_back(static_cast<char>(b));
    desktop.Menus().AppendMenuItem(dropDown, everyByte + std::string(100000, '\xFF'), 1);
    desktop.Menus().AppendMenuItem(dropDown, "", 2);
    desktop.Menus().AppendMenuItem(dropDown, "\xC0\xC9\xDE target", 3);
    desktop.Menus().AppendSubMenu(bar, "&Bytes", dropDown);
    desktop.Windows().SetMenu(frame, bar);

    // Upper-case 8-bit letters lowered: the third item, not the first, whose 99 bytes hold no such run.
    RunMenuByText(u"\u00E0\u00E9\u00FE target");

    ASSERT_EQ(desktop.Windows().Received(frame).size(), 1u);
    EXPECT_EQ(desktop.Windows().Received(frame)[0].wParam, 3u);
}

TEST(MenuTextLimitTest, AMatchOnAnItemWithNoCommandRunsNothingAndEndsTheSearch) {
    // The submenu's item has identifier -1: asked for by that command the window system gives no text, and
    // the buffer stays 100 spaces, which a text of spaces matches.
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    const WindowHandle frame = desktop.Windows().CreateWindow(Sim::Spec("AOL Frame25", "America Online"));
    const MenuHandle bar = desktop.Menus().CreateMenu();
    const MenuHandle dropDown = desktop.Menus().CreateMenu();
    const MenuHandle sub = desktop.Menus().CreateMenu();
    desktop.Menus().AppendMenuItem(sub, "Deep", 5);
    desktop.Menus().AppendSubMenu(dropDown, "&More", sub);
    desktop.Menus().AppendMenuItem(dropDown, "Also  spaced", 6);
    desktop.Menus().AppendSubMenu(bar, "&Go", dropDown);
    desktop.Windows().SetMenu(frame, bar);

    RunMenuByText(u"  ");

    EXPECT_TRUE(desktop.Windows().Received(frame).empty());
}

}  // namespace
}  // namespace AolAutomation
