// Sending a line into the open chat room, as the client double sees it and as the library's calls show it.

#include <gtest/gtest.h>

#include "automation/chat/chat_room.h"
#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/null_window_system.h"
#include "client/win_constants.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/tier_test.h"

namespace AolAutomation {
namespace {

using Testing::SameCalls;
using namespace Testing::Expect;

class ChatSendTest : public Testing::TierTest {};

TEST_F(ChatSendTest, OneRoomTakesTheLineByTextThenCarriageReturnAndNothingElse) {
    const WindowHandle room = client().OpenRoom("Lobby", {"Bob", "Ann"});
    NameTree();

    ChatSend(u"hello");

    const std::string r = "frame.MDIClient.AOL Child";
    EXPECT_TRUE(
        SameCalls(Testing::Rows({Testing::TopRoomSearch(r, r + "._AOL_Listbox"),
                                 {
                                     FindWindowExA(r, "0", "RICHCNTL", none, r + ".RICHCNTL"),
                                     FindWindowExA(r, r + ".RICHCNTL", "RICHCNTL", none, r + ".RICHCNTL#2"),
                                     SendMessageTextA(r + ".RICHCNTL#2", WM_SETTEXT, 0, "hello", 1),
                                     SendMessageA(r + ".RICHCNTL#2", WM_CHAR, 13, 0, 0),
                                 }}),
                  Calls()));
    EXPECT_EQ(client().Transcript(room), std::vector<std::string>{"hello"});
}

TEST_F(ChatSendTest, TwoRoomsTheTopmostGetsTheLine) {
    const WindowHandle older = client().OpenRoom("Older", {});
    const WindowHandle newer = client().OpenRoom("Newer", {});

    ChatSend(u"to the top");

    EXPECT_EQ(FindChatRoom(), newer);
    EXPECT_EQ(client().Transcript(newer), std::vector<std::string>{"to the top"});
    EXPECT_TRUE(client().Transcript(older).empty());
}

TEST_F(ChatSendTest, TheLineSentJoinsTheRoomAfterWhatItsMembersSaidAndALineForNoRoomGoesNowhere) {
    client().ShowWelcome("Idler");
    const WindowHandle room = client().OpenRoom("Lobby", {"Ann"});
    client().MemberSays(room, "Ann", "hi \xB7 all");
    client().MemberSays(room, "", "Bob has entered the room.");
    client().MemberSays(client().Frame(), "Ann", "lost");

    ChatSend(u"hello");

    EXPECT_EQ(client().Transcript(room),
              (std::vector<std::string>{"hi \xB7 all", "Bob has entered the room.", "hello"}));
}

TEST_F(ChatSendTest, AChildLackingAnyOneRoomClassIsNeverTheRoomEvenOnTop) {
    const std::vector<std::string> all = {"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"};
    for (const char* missing : {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
        SCOPED_TRACE(std::string("missing ") + missing);
        Fresh();
        const WindowHandle room = client().OpenRoom("Lobby", {});
        std::vector<std::string> classes;
        for (const std::string& c : all) {
            if (c != missing) classes.push_back(c);
        }
        const WindowHandle impostor = client().OpenChild("Impostor", classes);

        ChatSend(u"line");

        EXPECT_EQ(FindChatRoom(), room);
        EXPECT_EQ(client().Transcript(room), std::vector<std::string>{"line"});
        for (WindowHandle child = plain().FindWindowExA(impostor, 0, std::nullopt, std::nullopt); child != 0;
             child = plain().FindWindowExA(impostor, child, std::nullopt, std::nullopt)) {
            EXPECT_TRUE(client().MessagesReceived(child).empty());
        }
    }
}

TEST_F(ChatSendTest, NoRoomOrNoClientSendsNothingToAnyWindow) {
    client().OpenChild("Not a room", {"RICHCNTL"});
    NameTree();

    ChatSend(u"lost");

    for (const Testing::Call& call : Calls()) {
        EXPECT_TRUE((call.operation == "SendMessageA" && call.arguments[0] == "0") ||
                    call.operation.starts_with("Find"))
            << call.Line();
    }
    EXPECT_EQ(FindChatRoom(), 0u);
}

TEST_F(ChatSendTest, WithTheClientAbsentOnlyTheFrameIsLookedFor) {
    NullWindowSystem nothingRunning;
    TracingWindowSystem record(nothingRunning);
    ScopedWindowSystem guard(record);

    ChatSend(u"nobody");

    EXPECT_TRUE(SameCalls(
        {
            FindWindowA("AOL Frame25", none, "0"),
            FindWindowExA("0", "0", "MDIClient", none, "0"),
            FindWindowExA("0", "0", "AOL Child", none, "0"),
            FindWindowExA("0", "0", "RICHCNTL", none, "0"),
            SendMessageTextA("0", WM_SETTEXT, 0, "nobody", 0),
            SendMessageA("0", WM_CHAR, 13, 0, 0),
        },
        Testing::WithoutClockRows(record.Rows())));
}

TEST_F(ChatSendTest, TheBoxIsReplacedNotExtendedAndAnEmptyLineStillSendsEnter) {
    const WindowHandle room = client().OpenRoom("Lobby", {});
    const WindowHandle input = client().InputBox(room);
    plain().SendMessageTextA(input, WM_SETTEXT, 0, "half typed");

    ChatSend(u"");
    ChatSend(u"second");

    EXPECT_EQ(client().Transcript(room), (std::vector<std::string>{"", "second"}));
    const auto received = client().MessagesReceived(input);
    ASSERT_GE(received.size(), 5u);
    EXPECT_EQ(received[1].text, "");
    EXPECT_EQ(received[2].wParam, 13u);
}

TEST_F(ChatSendTest, ARoomWithOneRichTextBoxHasNoInputAndGetsNothing) {
    const WindowHandle odd =
        client().OpenChild("Odd", {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"});

    ChatSend(u"where");

    EXPECT_EQ(FindChatRoom(), odd);
    const WindowHandle only = plain().FindWindowExA(odd, 0, "RICHCNTL", std::nullopt);
    EXPECT_TRUE(client().MessagesReceived(only).empty());
}

TEST_F(ChatSendTest, EveryByteAbove0x7FReachesTheRoomAsItself) {
    const WindowHandle room = client().OpenRoom("Lobby", {});
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes.push_back(static_cast<char>(b));

    ChatSend(FromAnsi(bytes));
    ChatSend(u"\u2039\u203A\u00B9\u00B7\u00BA");

    EXPECT_EQ(client().Transcript(room), (std::vector<std::string>{bytes, "\x8B\x9B\xB9\xB7\xBA"}));
}

}  // namespace
}  // namespace AolAutomation
