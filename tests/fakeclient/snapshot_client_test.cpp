// The static client played from a snapshot: its windows in the captured order, visibility and handles,
// its lists and texts answering as captured, the member names read from its memory by the library's own
// routine, the texts the library sets kept, and nothing else answered: no window opens, no line is sent.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "automation/im/im_text.h"
#include "automation/navigation/keyword.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/memory_controls.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "fakeclient/model/snapshot_client.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation::FakeClient {
namespace {

namespace CN = ClientNames;

SnapshotWindow Window(std::uint32_t handle, std::string className, std::string caption = {},
                      std::vector<SnapshotWindow> children = {}) {
    SnapshotWindow w;
    w.handle = handle;
    w.className = std::move(className);
    w.caption = std::move(caption);
    w.children = std::move(children);
    return w;
}

// A client with a room whose windows were made in another order than they stand: the room on top of
// the Welcome window made before it, and handles with gaps, as windows closed before the capture leave.
ClientSnapshot RoomSnapshot() {
    SnapshotWindow transcript = Window(0x1020, CN::kRichText);
    transcript.text = "Ann:\thi";
    SnapshotWindow input = Window(0x1021, CN::kRichText);
    input.text = "";
    SnapshotWindow members = Window(0x1022, CN::kListBox);
    members.items = std::vector<std::string>{"Idler", "Gone", "Ann", "SixteenCharsLong", "Extra"};
    // One entry's records were not readable when captured, and the last came after the names read.
    members.members =
        std::vector<std::optional<std::string>>{"Idler", std::nullopt, "Ann", "SixteenCharsLong"};
    SnapshotWindow hidden = Window(0x1025, CN::kStatic, "Town Square");
    hidden.visible = false;
    SnapshotWindow room =
        Window(0x1010, CN::kChild, "Town Square",
               {transcript, input, members, Window(0x1023, CN::kIcon), Window(0x1024, CN::kIcon), hidden});
    SnapshotWindow im =
        Window(0x1030, CN::kChild, "  Instant Message From: Bob", {Window(0x1031, CN::kRichText)});
    im.children[0].text = "Bob:\tare you there?";
    const SnapshotWindow welcome = Window(0x1008, CN::kChild, "Welcome, Idler!");
    SnapshotWindow mdi = Window(0x1004, CN::kMdiClient, "", {im, room, welcome});
    SnapshotWindow frame = Window(0x1000, CN::kFrame, "America Online", {mdi});
    ClientSnapshot snapshot;
    snapshot.frame = frame;
    snapshot.dialogs = {Window(0x1040, CN::kDialog, "America Online", {Window(0x1041, CN::kButton, "OK")})};
    snapshot.menuBar = {
        {"&File", 0, false,
         std::vector<SnapshotMenuItem>{{"&New", 101, false, std::nullopt}, {"", 0, true, std::nullopt}}},
        {"&Help", 0, false, std::nullopt}};
    snapshot.menuBar[1].id = 502;
    return snapshot;
}

class SnapshotClientTest : public ::testing::Test {
  protected:
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard{desktop};
    SimClientHost host{desktop};

    std::vector<std::string> Classes(WindowHandle parent) {
        std::vector<std::string> classes;
        for (const WindowHandle child : desktop.Windows().Children(parent))
            classes.push_back(desktop.Windows().ClassName(child) + ":" + desktop.Windows().WindowText(child));
        return classes;
    }
};

TEST_F(SnapshotClientTest, WindowsStandInTheCapturedOrderWithTheirHandlesCaptionsAndVisibility) {
    SnapshotClient client(host, RoomSnapshot());
    EXPECT_EQ(client.Frame(), 0x1000u);
    EXPECT_EQ(FindChatRoom(), 0x1010u);
    EXPECT_EQ(desktop.Windows().Children(0x1004), (std::vector<WindowHandle>{0x1030, 0x1010, 0x1008}));
    EXPECT_EQ(Classes(0x1010),
              (std::vector<std::string>{"RICHCNTL:", "RICHCNTL:", "_AOL_Listbox:", "_AOL_Icon:", "_AOL_Icon:",
                                        "_AOL_Static:Town Square"}));
    EXPECT_EQ(client.Played(0x1022), 0x1022u);
    EXPECT_TRUE(desktop.IsWindowVisible(0x1024));
    EXPECT_FALSE(desktop.IsWindowVisible(0x1025));
    EXPECT_EQ(desktop.FindWindowA(CN::kDialog, std::string("America Online")), 0x1040u);
    // No window is left of those made only to use up the handles between.
    EXPECT_FALSE(desktop.Windows().IsWindow(0x1001));
    EXPECT_EQ(desktop.Windows().Children(0).size(), 2u);
}

TEST_F(SnapshotClientTest, HandlesAlreadyTakenOrOutOfOrderStillGiveEveryWindowInItsPlace) {
    const WindowHandle before = desktop.Windows().CreateWindow(Sim::Spec("Other"));
    ClientSnapshot snapshot;
    // The frame's handle is taken, and the child's is below the frame's.
    snapshot.frame = Window(before, CN::kFrame, "America Online",
                            {Window(0x0800, CN::kMdiClient), Window(0, CN::kToolbarOuter, "no handle")});
    SnapshotClient client(host, snapshot);
    ASSERT_NE(client.Frame(), 0u);
    EXPECT_NE(client.Frame(), before);
    EXPECT_EQ(Classes(client.Frame()), (std::vector<std::string>{"MDIClient:", "AOL Toolbar:no handle"}));
    EXPECT_EQ(client.Played(0x0800), desktop.Windows().Children(client.Frame())[0]);
}

TEST_F(SnapshotClientTest, ListsAndTextsAnswerAsCapturedAndTheMemberNamesAreReadFromMemory) {
    SnapshotClient client(host, RoomSnapshot());
    EXPECT_EQ(RoomMemberCount(), 5);
    std::array<char, 32> buffer{};
    EXPECT_EQ(desktop.SendMessageBufferA(0x1022, LB_GETTEXT, 1, buffer), 4);
    EXPECT_EQ(std::string(buffer.data()), "Gone");
    EXPECT_EQ(desktop.SendMessageA(0x1022, LB_GETITEMDATA, 4, 0), 0);

    // The entries whose records cannot be read, as when captured, and the one that came after the names
    // were read give the empty name, each in its place.
    MemoryList names;
    MemberNamesToList(names, true);
    EXPECT_EQ(names.Items(), (std::vector<std::u16string>{u"Idler", u"", u"Ann", u"SixteenCharsLong", u""}));

    EXPECT_EQ(GetText(0x1020), u"Ann:\thi");
    EXPECT_EQ(GetIMText(), u"Bob:\tare you there?");
    // The caption stays what it was: only the text was captured.
    EXPECT_EQ(GetCaption(0x1020), u"");
}

TEST_F(SnapshotClientTest, TextsTheLibrarySetsAreKeptAndNothingElseHappens) {
    SnapshotClient client(host, RoomSnapshot());
    ChatSend(u"hello room");
    desktop.RunFor(5);
    // The input box keeps the line: no Enter sends it anywhere, and the room's lines stay as captured.
    EXPECT_EQ(GetText(0x1021), u"hello room");
    EXPECT_EQ(client.Text(0x1021), "hello room");
    EXPECT_EQ(GetText(0x1020), u"Ann:\thi");

    // A double click on a member opens no member window; a keyword opens nothing.
    desktop.SendMessageA(0x1022, LB_SETCURSEL, 1, 0);
    desktop.PostMessageA(0x1022, WM_LBUTTONDBLCLK, 0, 0);
    Keyword(u"aol://2719:2-2-Lobby");
    desktop.RunFor(5);
    EXPECT_EQ(FindMemberWindow(), 0u);
    EXPECT_EQ(desktop.Windows().Children(0x1004).size(), 3u);
    EXPECT_EQ(desktop.Windows().Children(0).size(), 2u);
}

TEST_F(SnapshotClientTest, TheFrameCarriesTheCapturedMenuBar) {
    SnapshotClient client(host, RoomSnapshot());
    const MenuHandle bar = desktop.GetMenu(0x1000);
    ASSERT_NE(bar, 0u);
    ASSERT_EQ(desktop.GetMenuItemCount(bar), 2);
    const MenuHandle file = desktop.GetSubMenu(bar, 0);
    ASSERT_NE(file, 0u);
    EXPECT_EQ(desktop.GetMenuItemCount(file), 2);
    EXPECT_EQ(desktop.GetMenuItemID(file, 0), 101u);
    EXPECT_EQ(desktop.GetMenuItemID(file, 1), 0u);
    EXPECT_EQ(desktop.GetMenuItemID(bar, 1), 502u);
    std::array<char, 32> text{};
    desktop.GetMenuStringA(bar, 1, text, MF_BYPOSITION);
    EXPECT_EQ(std::string(text.data()), "&Help");
}

TEST_F(SnapshotClientTest, AnEmptySnapshotPlaysNoClient) {
    SnapshotClient client(host, ClientSnapshot{});
    EXPECT_EQ(client.Frame(), 0u);
    EXPECT_EQ(FindChatRoom(), 0u);
    EXPECT_TRUE(desktop.Windows().Children(0).empty());
}

}  // namespace
}  // namespace AolAutomation::FakeClient
