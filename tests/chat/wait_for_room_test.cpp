// The wait for a room on the simulated desktop: how long it lasts on the virtual clock, where it gives
// up, and the exact presses on the room-full dialog.

#include <gtest/gtest.h>

#include "automation/chat/room_entry.h"
#include "client/backend.h"
#include "support/expect_sequence.h"
#include "support/sim_tier.h"
#include "support/trace_names.h"
#include "support/window_names.h"

namespace AolAutomation {
namespace {

using Testing::SameSequence;

class WaitForRoomTest : public ::testing::Test {
  protected:
    void SetUp() override { SetWaitLimitSeconds(5); }
    double Elapsed(double start) { return tier.Desktop().Clock().Now() - start; }
    std::vector<std::string> Calls() {
        return Testing::Lines(Testing::WithoutClockRows(tier.Trace().Rows()));
    }
    Testing::SimTier tier;
};

TEST_F(WaitForRoomTest, LastsUntilTheRoomOpens) {
    tier.Model().SetRoomLinkReaction({.delaySeconds = 3, .full = false, .members = {}});
    EnterRoom2(u"Town Square");
    const double start = tier.Desktop().Clock().Now();
    std::u16string name = u"town square";

    WaitForRoom(name);

    EXPECT_GE(Elapsed(start), 3.0);
    EXPECT_LT(Elapsed(start), 3.05);
}

TEST_F(WaitForRoomTest, ANameThatNeverMatchesOrADialogWithoutOkGivesUpAtTheLimitNormalised) {
    struct Case {
        const char* what;
        std::vector<std::string> dialogButtons;
    };
    for (const Case& c : {Case{"no dialog", {}}, Case{"a dialog without OK", {"&No"}}}) {
        SCOPED_TRACE(c.what);
        tier.Model().OpenRoom("Lobby 2", {});
        const WindowHandle dialog =
            c.dialogButtons.empty() ? 0 : tier.Model().ShowDialog("Sure?", c.dialogButtons);
        tier.Trace().Clear();
        const double start = tier.Desktop().Clock().Now();
        std::u16string name = u"Lob By";

        WaitForRoom(name);

        EXPECT_GE(Elapsed(start), 5.0);
        EXPECT_LT(Elapsed(start), 5.05);
        EXPECT_EQ(name, u"lobby");
        const auto calls = Calls();
        EXPECT_TRUE(Testing::CallsStartingWith(calls, {"SendMessageA"}).empty());
        // A pass every step of the clock, and none after the limit.
        EXPECT_GT(Testing::CallsStartingWith(calls, {"FindWindowA(\"#32770\""}).size(), 400u);
        EXPECT_EQ(calls.back().rfind("FindWindowExA(", 0), 0u) << calls.back();
        if (dialog != 0) tier.Model().CloseWindow(dialog);
    }
}

TEST_F(WaitForRoomTest, TheDialogGoesOnTheClientsTurnAfterThePressSoTheSecondPassFindsItGone) {
    // The button is gone by the time its presses are counted.
    tier.Desktop().Windows().KeepDestroyedRecords(true);
    const WindowHandle dialog = tier.Model().ShowDialog("The room you requested is full.", {"OK"});
    const WindowHandle button = tier.Plain().FindWindowExA(dialog, 0, "Button", "OK");
    Testing::NameWindowTree(tier.Trace(), tier.Model().Frame(), "frame", tier.Plain());
    Testing::NameWindowTree(tier.Trace(), dialog, "dialog", tier.Plain());
    tier.Trace().Clear();
    std::u16string name = u"Packed";

    WaitForRoom(name);

    const std::vector<std::string> presses = {
        "SendMessageA(dialog.Button, WM_KEYDOWN, 32, 0) = 0",
        "SendMessageA(dialog.Button, WM_KEYUP, 32, 0) = 0",
        "SendMessageA(dialog.Button, WM_KEYDOWN, 32, 0) = 0",
        "SendMessageA(dialog.Button, WM_KEYUP, 32, 0) = 0",
    };
    std::vector<std::string> expected = {
        "DeliverPendingMessages()",
        "FindWindowA(\"AOL Frame25\", none) = frame",
        "FindWindowExA(frame, 0, \"MDIClient\", none) = frame.MDIClient",
        "FindWindowExA(frame.MDIClient, 0, \"AOL Child\", none) = 0",
        "GetWindowTextLengthA(0) = 0",
        "GetWindowTextA(0, 1) = 0 \"\"",
        "FindWindowA(\"#32770\", \"America Online\") = dialog",
        "FindWindowExA(dialog, 0, \"Button\", \"OK\") = dialog.Button",
        "DeliverPendingMessages()",
        "DeliverPendingMessages()",
    };
    expected.insert(expected.end(), presses.begin(), presses.end());
    expected.push_back("FindWindowA(\"#32770\", \"America Online\") = dialog");
    expected.push_back("FindWindowExA(dialog, 0, \"Button\", \"OK\") = dialog.Button");
    expected.push_back("DeliverPendingMessages()");
    // The dialog went in that delivery: the presses go to no window.
    expected.insert(expected.end(), presses.begin(), presses.end());
    expected.push_back("FindWindowA(\"#32770\", \"America Online\") = 0");
    expected.push_back("FindWindowExA(0, 0, \"Button\", \"OK\") = 0");
    expected.push_back("DeliverPendingMessages()");
    EXPECT_TRUE(SameSequence(expected, Calls()));
    // What the button itself received: the first pass's two presses only.
    EXPECT_EQ(tier.Desktop().Windows().Received(button).size(), 4u);
}

TEST_F(WaitForRoomTest, ADialogThatNeverGoesIsPressedUntilTheLimit) {
    // Every press the button takes in five seconds, beyond the desktop's usual record.
    tier.Desktop().Windows().SetReceivedKept(4096);
    tier.Model().SetDialogsStayOpen(true);
    const WindowHandle dialog = tier.Model().ShowDialog("The room you requested is full.", {"OK"});
    const WindowHandle button = tier.Plain().FindWindowExA(dialog, 0, "Button", "OK");
    const double start = tier.Desktop().Clock().Now();
    std::u16string name = u"Packed";

    WaitForRoom(name);

    EXPECT_GE(Elapsed(start), 5.0);
    EXPECT_LT(Elapsed(start), 5.05);
    const auto received = tier.Desktop().Windows().Received(button);
    EXPECT_GT(received.size(), 400u * 4);
    EXPECT_EQ(received.size() % 4, 0u);
    // It returns from the pass that reached the limit, delivering nothing after.
    EXPECT_EQ(Calls().back().rfind("FindWindowExA(", 0), 0u) << Calls().back();
}

}  // namespace
}  // namespace AolAutomation
