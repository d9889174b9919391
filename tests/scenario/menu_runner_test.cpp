// The menu runner: the frame's menu bar read item by item, and the WM_COMMAND the item would give.

#include <gtest/gtest.h>

#include "automation/navigation/menu_runner.h"
#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/null_window_system.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_commands.h"
#include "support/call_rows.h"
#include "support/tier_test.h"
#include "support/trace_names.h"

namespace AolAutomation {
namespace {

using FakeClient::MenuItem;
using namespace std::string_literals;
using Testing::CallRows;
using Testing::SameCalls;
using namespace Testing::Expect;

// A bar made for the search: a command entry with no drop-down first, then two drop-downs whose items
// overlap in text, a submenu inside one, and texts with markers, accelerators, 8-bit letters and more than
// 99 characters.
std::vector<MenuItem> SearchBar() {
    const std::string longText = std::string(90, '.') + "end-at-99" + std::string(10, '.') + "beyond";
    return {
        MenuItem::Command("&Preferences of the bar", 1),
        MenuItem::SubMenu("&File", {MenuItem::Command("&Open...\tCtrl+O", 11), MenuItem::Separator(),
                                    MenuItem::Command("Sign &Off", 12),
                                    MenuItem::SubMenu("&Recent", {MenuItem::Command("Nested only", 13)}),
                                    MenuItem::Command(longText, 14)}),
        MenuItem::SubMenu(
            "&Members",
            {MenuItem::Command("Get a Member's &Profile", 21), MenuItem::Command("&Preferences\tCtrl+P", 22),
             MenuItem::Command("Sign Off Again", 23), MenuItem::Command("Caf\xC9 Ol\xC9", 24)}),
    };
}

class MenuRunnerTest : public Testing::TierTest {
  protected:
    void Bar(const std::vector<MenuItem>& bar) {
        client().SetMenuBar(bar);
        trace().NameHandle(client().Frame(), "frame");
        trace().Clear();
    }
    // The calls, menus named "bar", "file", "members", "recent" in the order they come.
    CallRows MenusNamed() { return Testing::NameHexValues(Calls(), {"bar", "file", "members"}); }
};

TEST_F(MenuRunnerTest, RunMenuByTextRunsTheFirstItemThatHoldsTheTextAsStoredOrNothing) {
    struct Case {
        const char* what;
        std::u16string text;
        std::vector<std::uint32_t> ran;
    };
    const Case cases[] = {
        {"the empty text is in every buffer: the first item of the first drop-down", u"", {11}},
        {"letter case does not count", u"OPEN...\tctrl+o", {11}},
        {"8-bit letters are lowered too", u"caf\u00E9 ol\u00E9", {24}},
        {"the markers are part of the text", u"sign off", {23}},
        {"with its marker it matches, and the drop-down further left wins", u"sign &off", {12}},
        {"then the item further up wins", u"sign", {12}},
        {"the bar's own command entry has no drop-down and is passed over", u"of the bar", {}},
        {"a submenu inside a drop-down is not entered", u"nested", {}},
        {"an item's text up to its 99th character is compared", u"end-at-99", {14}},
        {"what lies beyond is not", u"beyond", {}},
        {"the item's NUL and the buffer's spaces after it are compared as well", u"profile\0  "s, {21}},
        {"no item holds the text", u"sign on", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Bar(SearchBar());

        RunMenuByText(c.text);

        EXPECT_EQ(client().CommandsRun(), c.ran);
        const auto commands = Testing::RowsOf(Calls(), {"SendMessageA"});
        ASSERT_EQ(commands.size(), c.ran.size());
        if (!c.ran.empty()) {
            EXPECT_TRUE(SameCalls({SendMessageA("frame", WM_COMMAND, c.ran[0], 0, 0)}, {commands[0]}));
        }
    }
}

TEST_F(MenuRunnerTest, RunMenuByTextCountsEachMenuOnceAndAsksForEveryItemByItsCommand) {
    Bar({MenuItem::Command("&Sign Off", 1),
         MenuItem::SubMenu("&Go", {MenuItem::Command("&Lobby", 11), MenuItem::Separator(),
                                   MenuItem::SubMenu("&More", {MenuItem::Command("&Deep", 13)}),
                                   MenuItem::Command("&Town Square", 12)})});

    RunMenuByText(u"square");

    EXPECT_TRUE(SameCalls(
        {
            FindWindowA("AOL Frame25", none, "frame"),
            GetMenu("frame", "bar"),
            GetMenuItemCount("bar", 2),
            GetSubMenu("bar", 0, "0x0"),
            GetMenuItemCount("0x0", -1),
            GetSubMenu("bar", 1, "go"),
            GetMenuItemCount("go", 4),
            GetMenuItemID("go", 0, 11),
            GetMenuStringA("go", 11, 100, 1, "&Lobby"),
            // A separator's identifier is 0, and the search by command finds it: its text is empty.
            GetMenuItemID("go", 1, 0),
            GetMenuStringA("go", 0, 100, 1, ""),
            // A submenu's item has no identifier; the search by command finds nothing and the buffer
            // keeps its spaces.
            GetMenuItemID("go", 2, -1),
            GetMenuStringA("go", 4294967295u, 100, 1, 0, std::string(100, ' ')),
            GetMenuItemID("go", 3, 12),
            GetMenuStringA("go", 12, 100, 1, "&Town Square"),
            SendMessageA("frame", WM_COMMAND, 12, 0, 0),
        },
        Testing::NameHexValues(Calls(), {"bar", "go"}, {"0x0"})));
    EXPECT_EQ(client().CommandsRun(), std::vector<std::uint32_t>{12});
}

TEST_F(MenuRunnerTest, RunMenuSendsTheIdentifierAtThePositionsAndNothingWhereThereIsNone) {
    struct Case {
        std::int32_t menu, item;
        std::vector<std::uint32_t> ran;
    };
    namespace C = FakeClient::Commands;
    // The client's own bar: File, Edit, Mail (whose fifth item opens a submenu), Members, Window, the
    // Sign Off entry with no drop-down, Help.
    const Case cases[] = {
        {0, 0, {C::kNew}},  {3, 2, {C::kParentalControls}},
        {0, 1, {C::kOpen}}, {2, 4, {}},  // opens a submenu
        {0, 99, {}},                     // no such item
        {-1, 0, {}},        {5, 0, {}},  // the entry with no drop-down
        {99, 0, {}},                     // no such entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.menu) + ", " + std::to_string(c.item));
        SetUp();

        RunMenu(c.menu, c.item);

        EXPECT_EQ(client().CommandsRun(), c.ran);
        EXPECT_EQ(Testing::RowsOf(Calls(), {"SendMessageA"}).size(), c.ran.size());
    }
}

TEST_F(MenuRunnerTest, RunMenuZeroZeroIsFourCallsAndTheCommand) {
    trace().NameHandle(client().Frame(), "frame");
    trace().Clear();

    RunMenu(0, 0);

    EXPECT_TRUE(SameCalls(
        {
            FindWindowA("AOL Frame25", none, "frame"),
            GetMenu("frame", "bar"),
            GetSubMenu("bar", 0, "file"),
            GetMenuItemID("file", 0, FakeClient::Commands::kNew),
            SendMessageA("frame", WM_COMMAND, FakeClient::Commands::kNew, 0, 0),
        },
        MenusNamed()));
}

TEST(MenuRunnerWithoutClient, NeitherRoutineSendsAnything) {
    NullWindowSystem nothingRunning;
    TracingWindowSystem record(nothingRunning);
    ScopedWindowSystem guard(record);

    RunMenu(0, 0);
    RunMenuByText(u"");

    EXPECT_TRUE(SameCalls(
        {
            FindWindowA("AOL Frame25", none, "0"),
            GetMenu("0", "0x0"),
            GetSubMenu("0x0", 0, "0x0"),
            GetMenuItemID("0x0", 0, -1),
            FindWindowA("AOL Frame25", none, "0"),
            GetMenu("0", "0x0"),
            GetMenuItemCount("0x0", -1),
        },
        Testing::WithoutClockRows(record.Rows())));
}

}  // namespace
}  // namespace AolAutomation
