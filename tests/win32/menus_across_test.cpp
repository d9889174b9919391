// The client's menus on the real window system: its menu bar read by the library and its toolbar's popup
// menus driven by posted keys, with the client on another thread and in another process; and where Wine's
// menus differ from Windows'.

#include <gtest/gtest.h>

#include "platform/win32/windows_sdk.h"

#include <algorithm>

#include "automation/navigation/menu_runner.h"
#include "automation/navigation/toolbar_menu3.h"
#include "fakeclient/model/client_commands.h"
#include "win32/support/clients.h"
#include "win32/support/wine.h"

namespace AolAutomation {
namespace {

namespace C = FakeClient::Commands;

class MenusAcrossTest : public Testing::ClientTest {};

TEST_P(MenusAcrossTest, ARealPopupMenuTakesPostedKeysWhicheverProcessItBelongsTo) {
    const struct {
        void (*run)();
        std::uint32_t chosen;
    } cases[] = {
        {RunToolbarMenu3Item2, C::kReadOldMail},
        {RunToolbarMenu3Item4, C::kMailCenter},
        {RunToolbarMenu3Item5, C::kAddressBook},
        {RunToolbarMenu3LastSubmenu, C::kStationery},
    };
    std::vector<std::uint32_t> expected;
    for (const auto& c : cases) {
        const std::uint32_t before = client().CommandsRunCount();
        c.run();
        expected.push_back(c.chosen);
        // Until the command has run and the menu's windows have gone, which may be a moment later.
        for (int i = 0; i < 200 && (client().CommandsRunCount() == before ||
                                    win().FindWindowA("#32768", std::nullopt) != 0);
             ++i) {
            client().Settle();
            ::Sleep(10);
        }
    }
    EXPECT_EQ(client().CommandsRun(), expected);
}

TEST_P(MenusAcrossTest, TheMenuBarOfAnotherProcessCannotBeReadUnderWine) {
    RunMenu(0, 0);
    RunMenuByText(u"&open");

    const bool readable = GetParam() == Testing::Where::OtherThread || !Testing::OnWine();
    const std::vector<std::uint32_t> both = {C::kNew, C::kOpen};
    EXPECT_EQ(client().CommandsRun(), readable ? both : std::vector<std::uint32_t>());
    if (!readable) {
        const WindowHandle frame = client().Frame();
        EXPECT_NE(win().GetMenu(frame), 0u) << "the handle comes";
        EXPECT_EQ(win().GetMenuItemCount(win().GetMenu(frame)), -1) << "what it names does not";
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, MenusAcrossTest, Testing::BothWays(), Testing::WhereName);

TEST(WineMenuTextTest, AnItemLongerThanTheBufferFillsAllOfItUnderWineAndAllButTheLastOnWindows) {
    HMENU menu = ::CreatePopupMenu();
    ASSERT_NE(menu, nullptr);
    const std::string text = std::string(98, 'a') + "bcd" + std::string(40, 'e');
    ::AppendMenuA(menu, MF_STRING, 7, text.c_str());
    char buffer[100];
    std::fill(std::begin(buffer), std::end(buffer), ' ');

    const int copied = ::GetMenuStringA(menu, 7, buffer, 100, MF_BYCOMMAND);

    EXPECT_EQ(copied, 99);
    EXPECT_EQ(std::string(buffer, 99), text.substr(0, 99));
    // The 100th character: Wine writes it where Windows puts the NUL, so a search there finds "bc" at 99.
    EXPECT_EQ(buffer[99], Testing::OnWine() ? 'c' : '\0');
    ::DestroyMenu(menu);
}

TEST(WineMenuTextTest, ASeparatorIsFoundByCommandZeroAndASubmenuItemByNone) {
    HMENU menu = ::CreatePopupMenu();
    HMENU sub = ::CreatePopupMenu();
    ::AppendMenuA(sub, MF_STRING, 9, "&Deep");
    ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&More");
    char buffer[100];

    EXPECT_EQ(::GetMenuItemID(menu, 0), 0u);
    std::fill(std::begin(buffer), std::end(buffer), ' ');
    EXPECT_EQ(::GetMenuStringA(menu, 0, buffer, 100, MF_BYCOMMAND), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], ' ');

    EXPECT_EQ(::GetMenuItemID(menu, 1), 0xFFFFFFFFu);
    std::fill(std::begin(buffer), std::end(buffer), ' ');
    EXPECT_EQ(::GetMenuStringA(menu, 0xFFFFFFFFu, buffer, 100, MF_BYCOMMAND), 0);
    EXPECT_EQ(std::count(std::begin(buffer), std::end(buffer), ' '), 100) << "the buffer is left as it was";
    ::DestroyMenu(menu);
}

}  // namespace
}  // namespace AolAutomation
