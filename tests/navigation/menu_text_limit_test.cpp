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
        const WindowHandle frame = desktop.CreateWindow(Sim::Spec("AOL Frame25", "America Online"));
        const MenuHandle bar = desktop.CreateMenu();
        const MenuHandle dropDown = desktop.CreateMenu();
        desktop.AppendMenuItem(dropDown, text, 77);
        desktop.AppendSubMenu(bar, "&Long", dropDown);
        desktop.SetMenu(frame, bar);

        RunMenuByText(c.looked);

        std::size_t commands = 0;
        for (const auto& m : desktop.Received(frame))
            commands += m.message == WM_COMMAND && m.wParam == 77 ? 1 : 0;
        EXPECT_EQ(commands, c.runs ? 1u : 0u) << std::string(c.looked.begin(), c.looked.end());
    }
}

TEST(MenuTextLimitTest, ItemTextsOfAnyBytesAndLengthAreReadWithinTheBuffer) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    const WindowHandle frame = desktop.CreateWindow(Sim::Spec("AOL Frame25", "America Online"));
    const MenuHandle bar = desktop.CreateMenu();
    const MenuHandle dropDown = desktop.CreateMenu();
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte.push_back(static_cast<char>(b));
    desktop.AppendMenuItem(dropDown, everyByte + std::string(100000, '\xFF'), 1);
    desktop.AppendMenuItem(dropDown, "", 2);
    desktop.AppendMenuItem(dropDown, "\xC0\xC9\xDE target", 3);
    desktop.AppendSubMenu(bar, "&Bytes", dropDown);
    desktop.SetMenu(frame, bar);

    // Upper-case 8-bit letters lowered: the third item, not the first, whose 99 bytes hold no such run.
    RunMenuByText(u"\u00E0\u00E9\u00FE target");

    ASSERT_EQ(desktop.Received(frame).size(), 1u);
    EXPECT_EQ(desktop.Received(frame)[0].wParam, 3u);
}

TEST(MenuTextLimitTest, AMatchOnAnItemWithNoCommandRunsNothingAndEndsTheSearch) {
    // The submenu's item has identifier -1: asked for by that command the window system gives no text, and
    // the buffer stays 100 spaces, which a text of spaces matches.
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    const WindowHandle frame = desktop.CreateWindow(Sim::Spec("AOL Frame25", "America Online"));
    const MenuHandle bar = desktop.CreateMenu();
    const MenuHandle dropDown = desktop.CreateMenu();
    const MenuHandle sub = desktop.CreateMenu();
    desktop.AppendMenuItem(sub, "Deep", 5);
    desktop.AppendSubMenu(dropDown, "&More", sub);
    desktop.AppendMenuItem(dropDown, "Also  spaced", 6);
    desktop.AppendSubMenu(bar, "&Go", dropDown);
    desktop.SetMenu(frame, bar);

    RunMenuByText(u"  ");

    EXPECT_TRUE(desktop.Received(frame).empty());
}

}  // namespace
}  // namespace AolAutomation
