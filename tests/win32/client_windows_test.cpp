// The client double's windows on the real window system react as the client's do, whether the client runs
// on another thread or in another process: posted messages, closing, the keyword box as a real "Edit",
// and only the driving program's messages taken for the client's to see.

#include <gtest/gtest.h>

#include <functional>

#include "automation/chat/chat_room.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "win32/support/clients.h"

namespace AolAutomation {
namespace {

class ClientWindowsTest : public Testing::ClientTest {};

TEST_P(ClientWindowsTest, APostedCarriageReturnSendsTheLineOnceTheClientHasSettled) {
    const WindowHandle room = client().OpenRoom("Lobby", {});
    const WindowHandle input = client().InputBox(room);
    SetText(input, u"posted");

    EXPECT_TRUE(win().PostMessageA(input, WM_CHAR, 13, 0));
    client().Settle();

    EXPECT_EQ(client().Transcript(room), std::vector<std::string>{"posted"});
    const auto received = client().MessagesReceived(input);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1], (FakeClient::Received{WM_CHAR, 13, 0, ""}));
}

TEST_P(ClientWindowsTest, APostedCloseTakesARoomAwayAndTheOneBelowIsTheRoomAgain) {
    const WindowHandle older = client().OpenRoom("Older", {});
    const WindowHandle newer = client().OpenRoom("Newer", {});
    ASSERT_EQ(FindChatRoom(), newer);

    CloseWin(newer);
    client().Settle();

    EXPECT_EQ(FindChatRoom(), older);
    EXPECT_EQ(win().FindWindowExA(win().FindWindowExA(client().Frame(), 0, "MDIClient", std::nullopt), older,
                                  "AOL Child", std::nullopt),
              0u);
}

TEST_P(ClientWindowsTest, TheKeywordBoxTakesTypedCharactersAsTheClientDoesNotAsAPlainEdit) {
    const WindowHandle box = client().KeywordBox();
    SetText(box, u"aol://1234");

    win().SendMessageA(box, WM_CHAR, 32, 0);
    win().SendMessageA(box, WM_CHAR, 13, 0);

    EXPECT_EQ(client().KeywordsReceived(), std::vector<std::string>{"aol://1234"});
    EXPECT_EQ(GetText(box), u"");
    // The Edit's own notices to its combo box on each change are not the program's messages.
    const WindowHandle toolbar =
        win().FindWindowExA(win().FindWindowExA(client().Frame(), 0, "AOL Toolbar", std::nullopt), 0,
                            "_AOL_Toolbar", std::nullopt);
    const WindowHandle combo = win().FindWindowExA(toolbar, 0, "_AOL_Combobox", std::nullopt);
    ASSERT_NE(combo, 0u);
    EXPECT_TRUE(client().MessagesReceived(combo).empty());
}

TEST_P(ClientWindowsTest, WhatTheWindowSystemDoesOnItsOwnIsNotTakenForTheProgramsMessages) {
    const WindowHandle room = client().OpenRoom("Lobby", {"Bob"});
    const WindowHandle input = client().InputBox(room);
    const struct {
        const char* name;
        std::function<void()> act;
    } acts[] = {
        {"hide", [&] { HideWin(input); }},
        {"show", [&] { ShowWin(input); }},
        {"place on top", [&] { win().SetWindowPos(input, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
        {"look up", [&] { win().FindWindowExA(room, 0, "RICHCNTL", std::nullopt); }},
        {"ask the owner", [&] { win().GetWindowThreadProcessId(input, nullptr); }},
        {"ask the visibility", [&] { win().IsWindowVisible(input); }},
        {"open another room over it", [&] { client().OpenRoom("Other", {}); }},
    };
    EXPECT_TRUE(client().MessagesReceived(input).empty());
    for (const auto& a : acts) {
        SCOPED_TRACE(a.name);
        const std::size_t before = client().MessagesReceived(input).size();
        a.act();
        client().Settle();
        EXPECT_EQ(client().MessagesReceived(input).size(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, ClientWindowsTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
