// The member window on the simulated desktop: the exact passes of the tick, the waits' limits on the
// virtual clock, and a client whose process cannot be opened.

#include <gtest/gtest.h>

#include "automation/chat/member_list.h"
#include "client/backend.h"
#include "support/expect_sequence.h"
#include "support/memory_controls.h"
#include "support/sim_tier.h"
#include "support/trace_names.h"
#include "support/window_names.h"

namespace AolAutomation {
namespace {

using FakeClient::Member;
using FakeClient::MemberRecord;
using Testing::SameSequence;

const std::string kArea = "frame.MDIClient";
const std::string kRoom = kArea + ".AOL Child";

std::vector<std::string> FindChatRoomCalls() {
    return {
        "FindWindowA(\"AOL Frame25\", none) = frame",
        "FindWindowExA(frame, 0, \"MDIClient\", none) = " + kArea,
        "FindWindowExA(" + kArea + ", 0, \"AOL Child\", none) = " + kRoom,
        "FindWindowExA(" + kRoom + ", 0, \"RICHCNTL\", none) = " + kRoom + ".RICHCNTL",
        "FindWindowExA(" + kRoom + ", 0, \"_AOL_Listbox\", none) = " + kRoom + "._AOL_Listbox",
        "FindWindowExA(" + kRoom + ", 0, \"_AOL_Icon\", none) = " + kRoom + "._AOL_Icon",
        "FindWindowExA(" + kRoom + ", 0, \"_AOL_Static\", none) = " + kRoom + "._AOL_Static",
    };
}

// FindMemberWindow while only the room is open: the room has two icons and a static, but no check box
// and no glyph.
std::vector<std::string> NoMemberWindowCalls() {
    return {
        "FindWindowA(\"AOL Frame25\", none) = frame",
        "FindWindowExA(frame, 0, \"MDIClient\", none) = " + kArea,
        "FindWindowExA(" + kArea + ", 0, \"AOL Child\", none) = " + kRoom,
        "FindWindowExA(" + kRoom + ", 0, \"_AOL_Checkbox\", none) = 0",
        "FindWindowExA(" + kRoom + ", 0, \"_AOL_Static\", none) = " + kRoom + "._AOL_Static",
        "FindWindowExA(" + kRoom + ", 0, \"_AOL_Glyph\", none) = 0",
        "FindWindowExA(" + kRoom + ", 0, \"_AOL_Icon\", none) = " + kRoom + "._AOL_Icon",
        "FindWindowExA(" + kRoom + ", " + kRoom + "._AOL_Icon, \"_AOL_Icon\", none) = " + kRoom +
            "._AOL_Icon#2",
        "FindWindowExA(" + kArea + ", " + kRoom + ", \"AOL Child\", none) = 0",
    };
}

// The member window, opened on top of the room.
std::vector<std::string> MemberWindowFoundCalls() {
    return {
        "FindWindowA(\"AOL Frame25\", none) = frame",
        "FindWindowExA(frame, 0, \"MDIClient\", none) = " + kArea,
        "FindWindowExA(" + kArea + ", 0, \"AOL Child\", none) = member",
        "FindWindowExA(member, 0, \"_AOL_Checkbox\", none) = member.box",
        "FindWindowExA(member, 0, \"_AOL_Static\", none) = member.static",
        "FindWindowExA(member, 0, \"_AOL_Glyph\", none) = member.glyph",
        "FindWindowExA(member, 0, \"_AOL_Icon\", none) = member.icon",
        "FindWindowExA(member, member.icon, \"_AOL_Icon\", none) = member.icon#2",
    };
}

void Append(std::vector<std::string>& calls, const std::vector<std::string>& more) {
    calls.insert(calls.end(), more.begin(), more.end());
}

class MemberWindowTest : public ::testing::Test {
  protected:
    // A fresh desktop and client; the old one goes first, as the window-system guards nest.
    void Fresh() {
        tierOwner.reset();
        tierOwner = std::make_unique<Testing::SimTier>();
    }
    void Open(const std::vector<Member>& members) {
        room = tier().Model().OpenRoom("Lobby", members);
        Testing::NameWindowTree(tier().Trace(), tier().Model().Frame(), "frame", tier().Plain());
        tier().Trace().Clear();
    }
    std::vector<std::string> Calls() {
        return Testing::NameHexValues(
            Testing::Lines(Testing::WithoutClockRows(tier().Trace().Rows())),
            {"member", "member.box", "member.static", "member.glyph", "member.icon", "member.icon#2"});
    }
    std::unique_ptr<Testing::SimTier> tierOwner = std::make_unique<Testing::SimTier>();
    Testing::SimTier& tier() { return *tierOwner; }
    WindowHandle room = 0;
};

TEST_F(MemberWindowTest, TheTickClicksUntilAPassReadsTheBoxCheckedThatPassIncluded) {
    struct Case {
        bool tickedBefore;
        std::vector<int> statesRead;
    };
    // The box turns over on every click, so an unticked one is seen ticked in the second pass and that
    // pass's click unticks it again.
    for (const Case& c : {Case{false, {0, 1}}, Case{true, {1}}}) {
        SCOPED_TRACE(c.tickedBefore ? "ticked before" : "unticked before");
        Fresh();
        Open({"Ann", Member("Bob", MemberRecord::Readable, c.tickedBefore), "Cy"});

        TickMemberByIndex(1);

        const std::string list = kRoom + "._AOL_Listbox";
        std::vector<std::string> expected = FindChatRoomCalls();
        Append(expected, {
                             "FindWindowExA(" + kRoom + ", 0, \"_AOL_Listbox\", none) = " + list,
                             "SendMessageA(" + list + ", LB_GETCOUNT, 0, 0) = 3",
                             "SendMessageA(" + list + ", LB_SETCURSEL, 1, 0) = 1",
                             "PostMessageA(" + list + ", WM_LBUTTONDBLCLK, 0, 0) = 1",
                             // The client opens the window on its turn after the double click.
                             "DeliverPendingMessages()",
                         });
        Append(expected, NoMemberWindowCalls());
        Append(expected, {"DeliverPendingMessages()"});
        Append(expected, MemberWindowFoundCalls());
        Append(expected,
               {"DeliverPendingMessages()", "FindWindowExA(member, 0, \"_AOL_Checkbox\", none) = member.box",
                "DeliverPendingMessages()"});
        for (int state : c.statesRead) {
            Append(expected,
                   {"DeliverPendingMessages()",
                    "SendMessageA(member.box, BM_GETCHECK, 0, 0) = " + std::to_string(state),
                    "PostMessageA(member.box, WM_LBUTTONDOWN, 0, 0) = 1", "DeliverPendingMessages()",
                    "PostMessageA(member.box, WM_LBUTTONUP, 0, 0) = 1", "DeliverPendingMessages()"});
        }
        Append(expected, {"DeliverPendingMessages()", "PostMessageA(member, WM_CLOSE, 0, 0) = 1"});
        EXPECT_TRUE(SameSequence(expected, Calls()));

        tier().Settle();
        EXPECT_EQ(FindMemberWindow(), 0u);
        EXPECT_FALSE(tier().Model().Chat().MemberTicked(room, 1));
        EXPECT_FALSE(tier().Model().Chat().MemberTicked(room, 0));
    }
}

TEST_F(MemberWindowTest, EachWaitGivesUpAtTheLimitAndLeavesWhatItWaitedFor) {
    struct Case {
        const char* what;
        bool windowOpens;
        bool boxStuck;
    };
    for (const Case& c : {Case{"a window that never opens", false, false},
                          Case{"a box that is never seen checked", true, true}}) {
        SCOPED_TRACE(c.what);
        Fresh();
        SetWaitLimitSeconds(5);
        if (!c.windowOpens) tier().Model().Chat().SetMemberWindowDelay(std::nullopt);
        tier().Model().Chat().SetCheckBoxesStuck(c.boxStuck);
        Open({"Ann", "Bob"});
        const double start = tier().Desktop().Clock().Now();

        TickMemberByIndex(0);

        EXPECT_GE(tier().Desktop().Clock().Now() - start, 5.0);
        EXPECT_LT(tier().Desktop().Clock().Now() - start, 5.1);
        const auto calls = Calls();
        EXPECT_TRUE(Testing::CallsStartingWith(calls, {"PostMessageA(member, WM_CLOSE"}).empty());
        const auto reads = Testing::CallsStartingWith(calls, {"SendMessageA(member.box, BM_GETCHECK"});
        if (c.windowOpens) {
            EXPECT_NE(FindMemberWindow(), 0u) << "the window is left open";
            EXPECT_GT(reads.size(), 100u);
        } else {
            EXPECT_TRUE(reads.empty());
        }
    }
}

TEST_F(MemberWindowTest,
       WhenTheClientsProcessCannotBeOpenedNothingIsReadOrTickedAndTheComboStillShowsItsFirst) {
    tier().Model().ShowWelcome("Idler");
    Open({"Ann", "Bob"});
    tier().Desktop().Memory().SetProcessOpenable(Sim::kClientProcess, false);

    Testing::MemoryList list({u"kept"});
    MemberNamesToList(list, true);
    Testing::MemoryCombo combo({u"Old1", u"Old2"}, u"typed");
    MemberNamesToCombo(combo, true);
    TickMemberByName(u"Ann");

    EXPECT_EQ(list.Items(), std::vector<std::u16string>{u"kept"});
    EXPECT_EQ(combo.Items(), (std::vector<std::u16string>{u"Old1", u"Old2"}));
    EXPECT_EQ(combo.Text(), u"Old1");
    const auto calls = Calls();
    EXPECT_TRUE(
        Testing::CallsStartingWith(calls, {"ReadProcessMemory", "CloseHandle", "SendMessageA"}).empty());
    EXPECT_EQ(Testing::CallsStartingWith(calls, {"OpenProcess"}).size(), 3u);
}

}  // namespace
}  // namespace AolAutomation
