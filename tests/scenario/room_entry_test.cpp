// Entering a room by its link and waiting for it, or for the client's room-full dialog.

#include <gtest/gtest.h>

#include "automation/chat/chat_room.h"
#include "automation/chat/room_entry.h"
#include "client/ansi_text.h"
#include "client/window_primitives.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/tier_test.h"
#include "support/trace_names.h"

namespace AolAutomation {
namespace {

using Testing::CallRows;
using Testing::SameCalls;
using namespace Testing::Expect;

bool PressesAnyKey(const CallRows& calls) {
    return std::any_of(calls.begin(), calls.end(), [](const Testing::Call& call) {
        return call.arguments.size() > 1 && call.arguments[1].starts_with("WM_KEY");
    });
}

// One pass of the wait while no chat room is open and no dialog is shown.
CallRows NothingThereYetPass() {
    return Testing::Rows({{DeliverPendingMessages()},
                          Testing::AreaSearch(),
                          {
                              FindWindowExA("frame.MDIClient", "0", "AOL Child", none, "0"),
                              GetWindowTextLengthA("0", ""),
                              GetWindowTextA("0", ""),
                              FindWindowA("#32770", "America Online", "0"),
                              FindWindowExA("0", "0", "Button", "OK", "0"),
                          }});
}

class RoomEntryTest : public Testing::TierTest {};

TEST_F(RoomEntryTest, TheWaitEndsWhenTheLinkedRoomOpensItsNameComparedWithoutSpacesOrCase) {
    struct Case {
        void (*enter)(const std::u16string&);
        std::u16string wanted;
        std::string roomName;
        std::u16string normalised;
    };
    const Case cases[] = {
        {EnterRoom2, u"Town Square", "Town Square", u"townsquare"},
        {EnterRoom21, u"Town Square", "townsquare", u"townsquare"},
        {EnterRoom61, u"  tOWN   sQUARE ", "T o w n S q u a r e", u"townsquare"},
        {EnterRoom2, u"Caf\u00C9 Ol\u00C9", "caf\xE9ol\xE9", u"caf\u00E9ol\u00E9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roomName);
        Fresh();
        client().SetRoomLinkReaction({.delaySeconds = 0.3, .full = false, .members = {"Ann"}});
        c.enter(FromAnsi(c.roomName));
        std::u16string name = c.wanted;

        WaitForRoom(name);

        EXPECT_EQ(name, c.normalised);
        EXPECT_EQ(GetCaption(FindChatRoom()), FromAnsi(c.roomName));
        EXPECT_FALSE(PressesAnyKey(Calls()));
    }
}

TEST_F(RoomEntryTest, ARoomAlreadyOpenEndsTheFirstPassAndNoKeyIsPressed) {
    client().OpenRoom("Town Square", {});
    NameTree();
    std::u16string name = u"TownSquare";

    WaitForRoom(name);

    const std::string r = "frame.MDIClient.AOL Child";
    EXPECT_TRUE(SameCalls(Testing::Rows({{DeliverPendingMessages()},
                                         Testing::TopRoomSearch(r, r + "._AOL_Listbox"),
                                         {
                                             GetWindowTextLengthA(r, "Town Square"),
                                             GetWindowTextA(r, "Town Square"),
                                             FindWindowA("#32770", "America Online", "0"),
                                             FindWindowExA("0", "0", "Button", "OK", "0"),
                                             DeliverPendingMessages(),
                                             DeliverPendingMessages(),
                                         }}),
                          Calls()));
    EXPECT_EQ(name, u"townsquare");
}

TEST_F(RoomEntryTest, AnEmptyOrBlankNameMatchesTheCaptionOfNoRoomInTheFirstPass) {
    for (const std::u16string& blank : {std::u16string(u""), std::u16string(u"   ")}) {
        Fresh();
        NameTree();
        std::u16string name = blank;

        WaitForRoom(name);

        EXPECT_TRUE(SameCalls(
            Testing::Rows({NothingThereYetPass(), {DeliverPendingMessages(), DeliverPendingMessages()}}),
            Calls()));
        EXPECT_EQ(name, u"");
    }
}

TEST_F(RoomEntryTest, AFullRoomsDialogGetsFourSpaceBarMessagesAPassUntilItIsGone) {
    client().SetRoomLinkReaction({.delaySeconds = 0.3, .full = true, .members = {}});
    NameTree();
    EnterRoom21(u"Packed");
    std::u16string name = u"Packed";

    WaitForRoom(name);

    CallRows calls = Calls();
    EXPECT_EQ(client().KeywordsReceived(), std::vector<std::string>{"aol://2719:21-2-Packed"});
    EXPECT_EQ(plain().FindWindowA("#32770", "America Online"), 0u);
    EXPECT_EQ(name, u"packed");
    // From the pass that saw the dialog with its button on (the dialog may be seen a pass before its
    // button is): the presses and the look that follows each four.
    const auto seen = std::find_if(calls.begin() + 1, calls.end(), [](const Testing::Call& call) {
        return call.operation == "FindWindowExA" && call.arguments[2] == "\"Button\"" &&
               call.arguments[3] == "\"OK\"" && call.result != "0";
    });
    ASSERT_NE(seen, calls.end());
    calls = Testing::NameHexValues(CallRows(seen - 1, calls.end()), {"dialog", "dialog.OK"});
    ASSERT_GE(calls.size(), 2u);
    EXPECT_TRUE(SameCalls({FindWindowA("#32770", "America Online", "dialog"),
                           FindWindowExA("dialog", "0", "Button", "OK", "dialog.OK")},
                          CallRows(calls.begin(), calls.begin() + 2)));
    // Then one delivery before the presses, and per pass: a delivery, two presses of the button the last
    // look found, and the look.
    auto presses = [](const std::string& button) {
        return CallRows{
            DeliverPendingMessages(),
            SendMessageA(button, WM_KEYDOWN, 32, 0, 0),
            SendMessageA(button, WM_KEYUP, 32, 0, 0),
            SendMessageA(button, WM_KEYDOWN, 32, 0, 0),
            SendMessageA(button, WM_KEYUP, 32, 0, 0),
        };
    };
    ASSERT_GE(calls.size(), 3u + 7u + 1u);
    EXPECT_EQ(calls[2], DeliverPendingMessages());
    const std::size_t passes = (calls.size() - 4) / 7;
    EXPECT_EQ(calls.size(), 4 + 7 * passes) << "passes of seven calls between one delivery before and after";
    std::string button = "dialog.OK";
    for (std::size_t pass = 0; pass < passes; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass + 1));
        const std::size_t at = 3 + 7 * pass;
        const auto first = calls.begin() + static_cast<std::ptrdiff_t>(at);
        EXPECT_TRUE(SameCalls(presses(button), CallRows(first, first + 5)));
        const bool last = pass + 1 == passes;
        if (last) {
            EXPECT_TRUE(SameCalls(
                {FindWindowA("#32770", "America Online", "0"), FindWindowExA("0", "0", "Button", "OK", "0")},
                CallRows(first + 5, first + 7)));
        } else {
            // The client may take the dialog down between the two looks; the next presses then go to no
            // window.
            button = calls[at + 6].result == "0" ? "0" : "dialog.OK";
            EXPECT_TRUE(SameCalls({FindWindowA("#32770", "America Online", "dialog"),
                                   FindWindowExA("dialog", "0", "Button", "OK", button)},
                                  CallRows(first + 5, first + 7)));
        }
    }
    EXPECT_EQ(calls.back(), DeliverPendingMessages());
}

}  // namespace
}  // namespace AolAutomation
