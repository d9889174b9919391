// The room's member list: counting it, copying the names behind it out of the client's memory, and
// opening a member's window from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "automation/chat/member_list.h"
#include "client/ansi_text.h"
#include "client/win_constants.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/memory_controls.h"
#include "support/tier_test.h"
#include "support/trace_names.h"
#include "support/window_names.h"

namespace AolAutomation {
namespace {

using FakeClient::Member;
using FakeClient::MemberRecord;
using Testing::CallRows;
using Testing::MemoryCombo;
using Testing::MemoryList;
using Testing::SameCalls;
using namespace Testing::Expect;

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::vector<std::u16string> Texts(const std::vector<std::string>& names) {
    std::vector<std::u16string> texts;
    for (const std::string& name : names)
        texts.push_back(FromAnsi(name));
    return texts;
}

// 23 members; the user, Idler, is the tenth. "idler" is somebody else: names are compared exactly.
const std::vector<std::string> kCrowd = {
    "Ann",   "Bob",   "CyberKat", "Dee Dee", "Eddie",         "Fritz", "GeeWhiz", "Hal 9000",
    "Ivy",   "Idler", "Jo",       "KoolAid", "Lulu",          "Mo",    "Ned",     "idler",
    "Oscar", "Pia",   "Quincy",   "Roxy",    "SkaterBoi2000", "Tam",   "Ulla"};
constexpr std::size_t kSelf = 9;

class MemberListTest : public Testing::TierTest {
  protected:
    WindowHandle OpenCrowd() {
        client().ShowWelcome("Idler");
        std::vector<Member> members(kCrowd.begin(), kCrowd.end());
        return client().OpenRoom("Town Square", members);
    }
    WindowHandle ListOf(WindowHandle room) {
        return plain().FindWindowExA(room, 0, "_AOL_Listbox", std::nullopt);
    }
};

TEST_F(MemberListTest, TwentyThreeMembersCopiedAfterTheOldEntriesWithAndWithoutTheUser) {
    OpenCrowd();
    EXPECT_EQ(RoomMemberCount(), 23);

    MemoryList without({u"kept"});
    MemberNamesToList(without, false);
    MemoryList with({u"kept"});
    MemberNamesToList(with, true);

    std::vector<std::string> others = kCrowd;
    others.erase(others.begin() + kSelf);
    others.insert(others.begin(), "kept");
    EXPECT_EQ(without.Items(), Texts(others));
    std::vector<std::string> everyone = kCrowd;
    everyone.insert(everyone.begin(), "kept");
    EXPECT_EQ(with.Items(), Texts(everyone));
}

TEST_F(MemberListTest, TheComboShowsItsFirstEntryOldOrNew) {
    OpenCrowd();

    MemoryCombo fresh({}, u"typed");
    MemberNamesToCombo(fresh, false);
    MemoryCombo old({u"Old1", u"Old2"}, u"typed");
    MemberNamesToCombo(old, true);

    EXPECT_EQ(fresh.Text(), u"Ann");
    EXPECT_EQ(fresh.Items().size(), 22u);
    EXPECT_EQ(old.Text(), u"Old1");
    EXPECT_EQ(old.Items().size(), 25u);
    EXPECT_EQ(old.Items()[2], u"Ann");
}

TEST_F(MemberListTest, EachEntryIsOneItemValueAndTwoReadsThroughAHandleOpenedToReadAndClosed) {
    client().ShowWelcome("Idler");
    const WindowHandle room = client().OpenRoom("Lobby", {"Ann", "Idler"});
    Testing::NameWindowTree(trace(), client().Frame(), "frame", plain());
    const std::string area = "frame.MDIClient";
    const std::string r = area + ".AOL Child";
    const std::string welcome = area + ".AOL Child#2";
    const std::string list = r + "._AOL_Listbox";

    // Where the records lie, read independently of the routine.
    std::uint32_t pid = 0;
    const std::uint32_t thread = plain().GetWindowThreadProcessId(ListOf(room), &pid);
    const ProcessHandle reader = plain().OpenProcess(MEMBER_READ_ACCESS, false, pid);
    std::vector<std::uint32_t> records, names;
    for (std::uint32_t i = 0; i < 2; ++i) {
        records.push_back(
            static_cast<std::uint32_t>(plain().SendMessageA(ListOf(room), LB_GETITEMDATA, i, 0)));
        std::array<std::uint8_t, 4> pointer{};
        ASSERT_TRUE(plain().ReadProcessMemory(reader, records.back() + 24, pointer, nullptr));
        names.push_back(static_cast<std::uint32_t>(pointer[0]) | static_cast<std::uint32_t>(pointer[1]) << 8 |
                        static_cast<std::uint32_t>(pointer[2]) << 16 |
                        static_cast<std::uint32_t>(pointer[3]) << 24);
    }
    plain().CloseHandle(reader);
    trace().Clear();

    MemoryList copied;
    MemberNamesToList(copied, false);

    const CallRows userScreenName = Testing::CaptionWalk({{r, "Lobby"}, {welcome, "Welcome, Idler!"}});
    CallRows expected = Testing::Rows({Testing::TopRoomSearch(r, list),
                                       {
                                           FindWindowExA(r, "0", "_AOL_Listbox", none, list),
                                           GetWindowThreadProcessId(list, thread, pid),
                                           OpenProcess(Hex(MEMBER_READ_ACCESS), false, pid, "process"),
                                           SendMessageA(list, LB_GETCOUNT, 0, 0, 2),
                                       }});
    std::vector<std::string> keep = {Hex(MEMBER_READ_ACCESS)};
    for (std::uint32_t i = 0; i < 2; ++i) {
        expected.push_back(SendMessageA(list, LB_GETITEMDATA, i, 0, static_cast<std::int32_t>(records[i])));
        expected.push_back(ReadProcessMemory("process", Hex(records[i] + 24), 4, true, 4));
        expected.push_back(ReadProcessMemory("process", Hex(names[i] + 6), 16, true, 16));
        expected = Testing::Rows({expected, userScreenName});
        keep.push_back(Hex(records[i] + 24));
        keep.push_back(Hex(names[i] + 6));
    }
    expected.push_back(CloseHandle("process"));
    EXPECT_TRUE(SameCalls(expected, Testing::NameHexValues(Calls(), {"process"}, keep)));
    EXPECT_EQ(copied.Items(), std::vector<std::u16string>{u"Ann"});
}

// Entries whose memory cannot be read are added as the empty name where they stand, so the caller's
// positions match the client's list; a name is 16 characters at most. The user's own entry is left out
// only when the user is known (a Welcome window) and not asked for.
TEST_F(MemberListTest, AnUnreadableEntryIsAddedAsTheEmptyNameInItsPlace) {
    const std::vector<Member> members = {
        {"Ann"},
        {"Ghost", MemberRecord::RecordUnreadable},
        {"SixteenCharsName", MemberRecord::NameWithoutNul},
        {"Zero", MemberRecord::ZeroItemValue},
        {"Idler"},
        {"Phantom", MemberRecord::NameUnreadable},
        {"TwentyCharacterName!", MemberRecord::NameWithoutNul},
        {"SeventeenLetters!"},
        {"Nobody", MemberRecord::EmptyName},
        {"Bob"},
    };
    const std::vector<std::u16string> all = {u"Ann",   u"",   u"SixteenCharsName", u"",
                                             u"Idler", u"",   u"TwentyCharacterN", u"SeventeenLetters",
                                             u"",      u"Bob"};
    std::vector<std::u16string> others = all;
    others.erase(others.begin() + 4);
    struct Case {
        const char* what;
        bool welcome;  // whether the user is known, as "Idler"
        bool includeSelf;
        std::vector<std::u16string> names;
    };
    const Case cases[] = {
        {"everyone asked for", true, true, all},
        {"the user left out, the unreadable entries kept", true, false, others},
        {"an unknown user leaves nobody out", false, false, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.welcome) client().ShowWelcome("Idler");
        client().OpenRoom("Lobby", members);

        MemoryList list({u"kept"});
        MemberNamesToList(list, c.includeSelf);
        MemoryCombo combo({}, u"typed");
        MemberNamesToCombo(combo, c.includeSelf);

        std::vector<std::u16string> listed = c.names;
        listed.insert(listed.begin(), u"kept");
        EXPECT_EQ(list.Items(), listed);
        EXPECT_EQ(combo.Items(), c.names);
        EXPECT_EQ(combo.Text(), u"Ann");
        // Every entry costs two reads, readable or not, and the one handle is closed each time.
        const auto calls = Testing::RowsOf(Calls(), {"ReadProcessMemory"});
        EXPECT_EQ(calls.size(), 2 * 2 * members.size());
        const auto handles = Testing::RowsOf(Calls(), {"OpenProcess", "CloseHandle"});
        ASSERT_EQ(handles.size(), 4u);
        for (std::size_t i = 0; i < handles.size(); i += 2) {
            const std::string opened = handles[i].result;
            EXPECT_NE(opened, "0x0");
            EXPECT_TRUE(SameCalls({CloseHandle(opened)}, {handles[i + 1]}));
        }
    }
}

TEST_F(MemberListTest, WithoutARoomNothingIsReadAddedOrShown) {
    client().ShowWelcome("Idler");
    client().OpenChild("Not a room", {"_AOL_Listbox", "_AOL_Icon", "_AOL_Static"});

    MemoryList list({u"kept"});
    MemberNamesToList(list, true);
    MemoryCombo combo({u"Old1"}, u"typed");
    MemberNamesToCombo(combo, true);

    EXPECT_EQ(RoomMemberCount(), 0);
    EXPECT_EQ(list.Items(), std::vector<std::u16string>{u"kept"});
    EXPECT_EQ(combo.Items(), std::vector<std::u16string>{u"Old1"});
    EXPECT_EQ(combo.Text(), u"typed");
    EXPECT_TRUE(Testing::RowsOf(Calls(), {"OpenProcess", "GetWindowThreadProcessId"}).empty());
}

TEST_F(MemberListTest, AnIndexOutsideTheListDoesNothingBeyondCountingIt) {
    const WindowHandle room = client().OpenRoom("Lobby", {"Ann", "Bob"});
    trace().NameHandle(ListOf(room), "list");

    TickMemberByIndex(-1);
    EXPECT_TRUE(Calls().empty());

    TickMemberByIndex(2);
    const auto calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(SameCalls({SendMessageA("list", LB_GETCOUNT, 0, 0, 2)}, {calls.back()}));
    EXPECT_TRUE(Testing::RowsOf(calls, {"PostMessageA"}).empty());
}

TEST_F(MemberListTest, AnIndexInTheListSelectsOpensClicksUntilCheckedAndCloses) {
    const WindowHandle room = client().OpenRoom("Lobby", {"Ann", "Bob", "Cy"});
    trace().NameHandle(ListOf(room), "list");

    TickMemberByIndex(1);
    Settle();

    const auto calls = Testing::RowsOf(Calls(), {"SendMessageA", "PostMessageA"});
    ASSERT_GE(calls.size(), 5u);
    EXPECT_TRUE(
        SameCalls({SendMessageA("list", LB_SETCURSEL, 1, 0, 1), PostMessageA("list", WM_LBUTTONDBLCLK, 0, 0)},
                  CallRows(calls.begin() + 1, calls.begin() + 3)));
    // Then passes of: state, button down, button up; the last one read the box checked; then the close.
    const auto named = Testing::NameHexValues(CallRows(calls.begin() + 3, calls.end()), {"box", "member"});
    ASSERT_EQ((named.size() - 1) % 3, 0u);
    CallRows expected;
    for (std::size_t i = 0; i + 1 < named.size(); i += 3) {
        const bool last = i + 4 == named.size();
        expected = Testing::Rows(
            {expected,
             {SendMessageA("box", BM_GETCHECK, 0, 0, last ? 1 : 0), PostMessageA("box", WM_LBUTTONDOWN, 0, 0),
              PostMessageA("box", WM_LBUTTONUP, 0, 0)}});
    }
    expected.push_back(PostMessageA("member", WM_CLOSE, 0, 0));
    EXPECT_TRUE(SameCalls(expected, named));
    EXPECT_EQ(FindMemberWindow(), 0u);
}

TEST_F(MemberListTest, ByNameTheFirstMemberOfThatNameInAnyCaseButNeverTheUserIsTicked) {
    struct Case {
        const char* what;
        std::vector<Member> members;
        std::u16string name;
        int ticked;  // the entry selected, -1 for none
    };
    const Case cases[] = {
        {"letter case ignored", {"Ann", "BoB", "Cy"}, u"bob", 1},
        {"the first of two", {"Ann", "bob", "Bob"}, u"BOB", 1},
        {"the user's own entry is passed over", {"Idler", "IDLER"}, u"idler", 1},
        {"only the user", {"Ann", "Idler"}, u"Idler", -1},
        {"cut to sixteen", {{"TwentyCharacterName!", MemberRecord::NameWithoutNul}}, u"twentycharactern", 0},
        {"nobody by that name", {"Ann", "Bob"}, u"Bo", -1},
        {"unreadable entries match nothing",
         {{"Ghost", MemberRecord::RecordUnreadable},
          {"Zero", MemberRecord::ZeroItemValue},
          {"Nobody", MemberRecord::EmptyName}},
         u"",
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        client().ShowWelcome("Idler");
        const WindowHandle room = client().OpenRoom("Lobby", c.members);
        trace().NameHandle(ListOf(room), "list");

        TickMemberByName(c.name);
        Settle();

        const auto calls = Calls();
        const auto selections = Testing::RowsWhere(calls, [](const Testing::Call& call) {
            return call.operation == "SendMessageA" && call.arguments[0] == "list" &&
                   call.arguments[1] == "LB_SETCURSEL";
        });
        if (c.ticked < 0) {
            EXPECT_TRUE(selections.empty());
        } else {
            EXPECT_TRUE(SameCalls({SendMessageA("list", LB_SETCURSEL, c.ticked, 0, c.ticked)}, selections));
        }
        EXPECT_EQ(FindMemberWindow(), 0u);
        // The handle is closed last, after the tick and its one delivery.
        const auto opened = Testing::RowsOf(calls, {"OpenProcess"});
        ASSERT_EQ(opened.size(), 1u);
        const auto close = std::find(calls.begin(), calls.end(), CloseHandle(opened[0].result));
        ASSERT_NE(close, calls.end());
        if (c.ticked >= 0) {
            EXPECT_EQ(*(close - 1), DeliverPendingMessages());
        }
        EXPECT_EQ(close + 1, calls.end());
    }
}

}  // namespace
}  // namespace AolAutomation
