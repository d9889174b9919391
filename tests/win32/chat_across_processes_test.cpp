// The member list and the room links with the client double on another thread and in fakeclient.exe:
// member records read out of another process's real memory, and the scenario's members and room-link
// reactions carried over the control channel.

#include <gtest/gtest.h>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "automation/chat/room_entry.h"
#include "client/window_primitives.h"
#include "support/clients.h"
#include "support/memory_controls.h"

namespace AolAutomation {
namespace {

using FakeClient::Member;
using FakeClient::MemberRecord;

class ChatAcrossProcessesTest : public Testing::ClientTest {};

// Entries whose memory cannot be read, in the client's process too, give the empty name in their place.
TEST_P(ChatAcrossProcessesTest, AHostileMemberListGivesTheEmptyNameForAnEntryThatCannotBeRead) {
    client().ShowWelcome("Idler");
    client().OpenRoom("Lobby", {{"Ann"},
                                {"Ghost", MemberRecord::RecordUnreadable},
                                {"SixteenCharsName", MemberRecord::NameWithoutNul},
                                {"Zero", MemberRecord::ZeroItemValue},
                                {"Phantom", MemberRecord::NameUnreadable},
                                {"Nobody", MemberRecord::EmptyName},
                                {"Idler"},
                                {"SeventeenLetters!"}});

    Testing::MemoryList list;
    MemberNamesToList(list, false);

    EXPECT_EQ(list.Items(), (std::vector<std::u16string>{u"Ann", u"", u"SixteenCharsName", u"", u"", u"",
                                                         u"SeventeenLetters"}));
    EXPECT_EQ(RoomMemberCount(), 8);
}

TEST_P(ChatAcrossProcessesTest, ARoomLinkOpensTheRoomOrTheFullRoomsDialogThatThePressesClose) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "open");
        client().SetRoomLinkReaction({.delaySeconds = 0.2, .full = full, .members = {"Ann", "Bob"}});
        const std::u16string room = full ? u"Packed" : u"Town Square";
        EnterRoom61(room);
        std::u16string name = room;

        WaitForRoom(name);

        EXPECT_EQ(win().FindWindowA("#32770", "America Online"), 0u);
        // The full room opens nothing: the room of the first link is still the open one.
        EXPECT_EQ(GetCaption(FindChatRoom()), u"Town Square");
        EXPECT_EQ(RoomMemberCount(), 2);
    }
    EXPECT_EQ(client().KeywordsReceived(),
              (std::vector<std::string>{"aol://2719:61-2-Town Square", "aol://2719:61-2-Packed"}));
}

TEST_P(ChatAcrossProcessesTest, WhatAMemberSaysReachesTheRoomByteForByteBeforeTheLineSent) {
    client().ShowWelcome("Idler");
    const WindowHandle room = client().OpenRoom("Lobby", {"Ann"});
    client().MemberSays(room, "Ann", "\xB7\xBA\xB7 sup \xB7\xBA\xB7");

    ChatSend(u"hello");

    EXPECT_EQ(client().Transcript(room),
              (std::vector<std::string>{"\xB7\xBA\xB7 sup \xB7\xBA\xB7", "hello"}));
}

INSTANTIATE_TEST_SUITE_P(Clients, ChatAcrossProcessesTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
