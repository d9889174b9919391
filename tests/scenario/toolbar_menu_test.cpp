// The toolbar's popup menus: the click, the wait for the menu, the keys typed into it, the cursor parked
// and put back; and the window system's keyboard rules for popup menus, the same on every tier.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "automation/navigation/toolbar_menu.h"
#include "automation/navigation/toolbar_menu3.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_commands.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/tier_test.h"
#include "support/trace_names.h"

namespace AolAutomation {
namespace {

namespace C = FakeClient::Commands;
using Testing::CallRows;
using Testing::SameCalls;
using namespace Testing::Expect;

const std::string kToolbar = "frame.AOL Toolbar._AOL_Toolbar";
const Point kWhereTheUserLeftIt{123, 45};

class ToolbarMenuTest : public Testing::TierTest {
  protected:
    void Prepare() override {
        plain().SetCursorPos(kWhereTheUserLeftIt.x, kWhereTheUserLeftIt.y);
        NameTree();
    }
    Point Cursor() {
        Point at;
        plain().GetCursorPos(at);
        return at;
    }
    // The first popup menu on screen, 0 when none.
    WindowHandle OpenMenu() { return plain().FindWindowA("#32768", std::nullopt); }
    // The menu's windows may go a moment after it has closed: lets the client take its turns until they
    // have gone (a few hundred at most).
    WindowHandle MenuOnceSettled() {
        for (int turn = 0; turn < 300 && OpenMenu() != 0; ++turn) {
            Settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return OpenMenu();
    }
    // Lets the client act on the keys; a menu the keys left open is closed without a choice.
    void SettleAndCloseMenu() {
        Settle();
        for (int i = 0; i < 3 && OpenMenu() != 0; ++i) {
            plain().PostMessageA(OpenMenu(), WM_KEYDOWN, VK_ESCAPE, 0);
            Settle();
        }
    }
};

TEST_F(ToolbarMenuTest, TheFourRoutinesPostTheirKeysToTheMenuWithTheCursorParkedAndPutBack) {
    struct Case {
        const char* what;
        void (*run)();
        std::vector<std::uint32_t> keys;
        std::uint32_t chosen;
    };
    const Case cases[] = {
        {"second item", RunToolbarMenu3Item2, {VK_DOWN, VK_DOWN, VK_RETURN}, C::kReadOldMail},
        {"fourth item, past a separator",
         RunToolbarMenu3Item4,
         {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN},
         C::kMailCenter},
        {"fifth item, past two",
         RunToolbarMenu3Item5,
         {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN},
         C::kAddressBook},
        {"the last item's submenu's first",
         RunToolbarMenu3LastSubmenu,
         {VK_UP, VK_RIGHT, VK_RETURN},
         C::kStationery},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const std::int32_t twips = 1440 / plain().ScreenDotsPerInch();
        const std::int32_t x = plain().GetSystemMetrics(SM_CXSCREEN) * twips;
        const std::int32_t y = plain().GetSystemMetrics(SM_CYSCREEN) * twips;
        trace().Clear();

        HoldMenuKeysWhile(c.run);

        CallRows expected = Testing::Rows({
            Testing::ToolbarSearch(),
            {
                FindWindowExA(kToolbar, "0", "_AOL_Icon", none, kToolbar + "._AOL_Icon"),
                FindWindowExA(kToolbar, kToolbar + "._AOL_Icon", "_AOL_Icon", none,
                              kToolbar + "._AOL_Icon#2"),
                FindWindowExA(kToolbar, kToolbar + "._AOL_Icon#2", "_AOL_Icon", none,
                              kToolbar + "._AOL_Icon#3"),
                GetCursorPos(123, 45),
                SetCursorPos(x, y),
                PostMessageA(kToolbar + "._AOL_Icon#3", WM_LBUTTONDOWN, 0, 0),
                PostMessageA(kToolbar + "._AOL_Icon#3", WM_LBUTTONUP, 0, 0),
            },
        });
        for (const std::uint32_t key : c.keys) {
            expected.push_back(PostMessageA("menu", WM_KEYDOWN, key, 0));
            expected.push_back(PostMessageA("menu", WM_KEYUP, key, 0));
        }
        expected.push_back(SetCursorPos(123, 45));
        const auto calls = Testing::NameHexValues(Calls(), {"menu"});
        const auto lookedUp =
            CallRows(calls.begin(), calls.begin() + std::min<std::ptrdiff_t>(6, std::ssize(calls)));
        EXPECT_TRUE(SameCalls(expected,
                              Testing::Rows({lookedUp, Testing::RowsOf(calls, {"GetCursorPos", "SetCursorPos",
                                                                               "PostMessageA"})})));
        EXPECT_EQ(Cursor(), kWhereTheUserLeftIt);

        SettleAndCloseMenu();
        EXPECT_EQ(client().CommandsRun(), std::vector<std::uint32_t>{c.chosen});
    }
}

TEST_F(ToolbarMenuTest, TheWaitLooksForTheFirstPopupMenuUntilItIsVisibleDeliveringNothing) {
    PickToolbarMenu(3, {VK_DOWN, VK_RETURN});

    const auto calls = Testing::NameHexValues(Calls(), {"menu"});
    const auto first =
        std::find(calls.begin(), calls.end(), PostMessageA(kToolbar + "._AOL_Icon#3", WM_LBUTTONUP, 0, 0));
    const auto keys = std::find(calls.begin(), calls.end(), PostMessageA("menu", WM_KEYDOWN, 40, 0));
    ASSERT_NE(first, calls.end());
    ASSERT_NE(keys, calls.end());
    const CallRows wait(first + 1, keys);
    ASSERT_GE(wait.size(), 3u);
    // Pass after pass: the first popup menu, whose process it is when there is one, whether it is visible;
    // the menu may be seen hidden before it is shown.
    const auto owner = [](const Testing::Call& call) {
        return call.operation == "GetWindowThreadProcessId" &&
               call.arguments == std::vector<std::string>{"menu"};
    };
    for (std::size_t at = 0; at + 3 < wait.size();) {
        if (wait[at] == FindWindowA("#32768", none, "0")) {
            EXPECT_EQ(wait[at + 1], IsWindowVisible("0", false)) << wait[at + 1].Line();
            at += 2;
            continue;
        }
        EXPECT_EQ(wait[at], FindWindowA("#32768", none, "menu")) << wait[at].Line();
        EXPECT_TRUE(owner(wait[at + 1])) << wait[at + 1].Line();
        EXPECT_EQ(wait[at + 2], IsWindowVisible("menu", false)) << wait[at + 2].Line();
        at += 3;
    }
    EXPECT_EQ(wait[wait.size() - 3], FindWindowA("#32768", none, "menu")) << wait[wait.size() - 3].Line();
    EXPECT_TRUE(owner(wait[wait.size() - 2])) << wait[wait.size() - 2].Line();
    EXPECT_EQ(wait.back(), IsWindowVisible("menu", true)) << wait.back().Line();
    EXPECT_TRUE(Testing::RowsOf(calls, {"DeliverPendingMessages"}).empty());

    SettleAndCloseMenu();
    EXPECT_EQ(client().CommandsRun(), std::vector<std::uint32_t>{C::kReadMail});
}

TEST_F(ToolbarMenuTest, KeysMoveTheHighlightByTheWindowSystemsRulesForPopupMenus) {
    // The third icon's menu: Read Mail, Read Old Mail, a separator, Read Sent Mail, Mail Center, a separator,
    // Address Book, and Mail Extras, which opens Stationery, Photos, Greetings.
    struct Case {
        const char* what;
        std::vector<std::uint32_t> keys;
        std::vector<std::uint32_t> chosen;
    };
    const Case cases[] = {
        {"the first Down highlights the first item", {VK_DOWN, VK_RETURN}, {C::kReadMail}},
        {"separators are passed over", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, {C::kReadSentMail}},
        {"past the last item Down goes round to the first",
         {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN},
         {C::kReadMail}},
        {"the first Up highlights the last item, the next the one above",
         {VK_UP, VK_UP, VK_RETURN},
         {C::kAddressBook}},
        {"Up from the first item goes round to the last",
         {VK_DOWN, VK_UP, VK_UP, VK_RETURN},
         {C::kAddressBook}},
        {"Right opens the submenu with its first item highlighted",
         {VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN},
         {C::kPhotos}},
        {"Up inside the submenu goes round to its last item",
         {VK_UP, VK_RIGHT, VK_UP, VK_RETURN},
         {C::kGreetings}},
        {"Return on the submenu's item opens it like Right", {VK_UP, VK_RETURN, VK_RETURN}, {C::kStationery}},
        {"Right on an item with no submenu does nothing", {VK_DOWN, VK_RIGHT, VK_RETURN}, {C::kReadMail}},
        {"Escape closes the submenu only, its item stays highlighted",
         {VK_UP, VK_RIGHT, VK_ESCAPE, VK_UP, VK_RETURN},
         {C::kAddressBook}},
        {"Left closes the submenu too", {VK_UP, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN}, {C::kReadMail}},
        {"Return with nothing highlighted closes the menu", {VK_RETURN}, {}},
        {"Escape closes it, and the keys after reach no menu", {VK_ESCAPE, VK_DOWN, VK_RETURN}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();

        PickToolbarMenu(3, c.keys);
        Settle();

        EXPECT_EQ(MenuOnceSettled(), 0u) << "closed by the keys";
        EXPECT_EQ(client().CommandsRun(), c.chosen);
        SettleAndCloseMenu();
    }
}

TEST_F(ToolbarMenuTest, KeysThatChooseNothingLeaveTheMenuOpenWithItsSubmenu) {
    PickToolbarMenu(3, {VK_UP, VK_RIGHT});
    Settle();

    const WindowHandle submenu = OpenMenu();
    ASSERT_NE(submenu, 0u);
    EXPECT_TRUE(client().CommandsRun().empty());
    // Return chooses the submenu's first item: the keys had opened it with that highlighted.
    plain().PostMessageA(submenu, WM_KEYDOWN, VK_RETURN, 0);
    Settle();
    EXPECT_EQ(client().CommandsRun(), std::vector<std::uint32_t>{C::kStationery});
    EXPECT_EQ(MenuOnceSettled(), 0u);
}

TEST_F(ToolbarMenuTest, AnIconWithoutAMenuEndsTheWaitAtTheLimitWithNoKeyPostedAndTheCursorBack) {
    SetWaitLimitSeconds(0.05);

    PickToolbarMenu(1, {VK_DOWN, VK_RETURN});

    const auto posted = Testing::RowsOf(Calls(), {"PostMessageA", "SetCursorPos"});
    ASSERT_EQ(posted.size(), 4u);
    EXPECT_TRUE(SameCalls(
        {
            PostMessageA(kToolbar + "._AOL_Icon", WM_LBUTTONDOWN, 0, 0),
            PostMessageA(kToolbar + "._AOL_Icon", WM_LBUTTONUP, 0, 0),
            SetCursorPos(123, 45),
        },
        CallRows(posted.begin() + 1, posted.end())));
    EXPECT_EQ(Cursor(), kWhereTheUserLeftIt);
    EXPECT_EQ(OpenMenu(), 0u);
}

}  // namespace
}  // namespace AolAutomation
