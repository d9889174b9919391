// Finding the topmost instant-message window and reading its conversation, sender and last message.

#include <gtest/gtest.h>

#include <algorithm>

#include "automation/im/im_text.h"
#include "automation/im/im_window.h"
#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/im_expected_calls.h"
#include "support/tier_test.h"
#include "support/window_names.h"

namespace AolAutomation {
namespace {

using Testing::CallRows;
using Testing::SameCalls;
using namespace Testing::Expect;
using Testing::IMRows::kArea;

class IMReadTest : public Testing::TierTest {
  protected:
    // A bare "AOL Child" as the client makes an instant-message window: conversation, reply box, icons.
    WindowHandle BareIMWindow(const std::string& caption, const std::string& conversation = "",
                              const std::string& reply = "") {
        std::vector<std::string> classes = {"RICHCNTL", "RICHCNTL"};
        classes.insert(classes.end(), 10, "_AOL_Icon");
        const WindowHandle window = client().OpenChild(caption, classes);
        const WindowHandle text = plain().FindWindowExA(window, 0, "RICHCNTL", std::nullopt);
        plain().SendMessageTextA(text, WM_SETTEXT, 0, conversation);
        plain().SendMessageTextA(plain().FindWindowExA(window, text, "RICHCNTL", std::nullopt), WM_SETTEXT, 0,
                                 reply);
        return window;
    }
};

TEST_F(IMReadTest, AWindowIsAnInstantMessageWhenAtMostTwoCharactersPrecedeThePhrasesFirstOccurrence) {
    struct Case {
        std::string caption;
        bool found;
    };
    const Case cases[] = {
        {"Instant Message From: Bob", true},
        {"*Instant Message From: Bob", true},
        {"\xBB\xABInstant Message From: Bob", true},
        {"Instant Message", true},
        {"Instant Message Instant Message", true},
        {"abcInstant Message From: Bob", false},
        {"abcdInstant Message From: Bob", false},
        {"Send Instant Message", false},
        {"abcdInstant Message, Instant Message From: Bob", false},
        {"instant message From: Bob", false},
        {"INSTANT MESSAGE From: Bob", false},
        {"Instant Messag", false},
        {"Instant  Message", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Fresh();
        // Beneath a window that is not one, so that the walk goes on past it.
        const WindowHandle window = client().OpenChild(c.caption, {"RICHCNTL", "RICHCNTL"});
        client().OpenChild("Lobby", {});
        EXPECT_EQ(FindIMWindow(), c.found ? window : 0u);
    }
}

TEST_F(IMReadTest, TheWalkReadsEachCaptionTopmostFirstAndStopsAtTheFirstMatch) {
    BareIMWindow("Instant Message From: Ann");
    BareIMWindow("Instant Message From: Bob");
    client().OpenChild("Send Instant Message", {});
    NameTree();

    const WindowHandle found = FindIMWindow();

    const std::string send = kArea + ".AOL Child", bob = kArea + ".AOL Child#2";
    EXPECT_TRUE(SameCalls(
        Testing::CaptionWalk({{send, "Send Instant Message"}, {bob, "Instant Message From: Bob"}}), Calls()));
    EXPECT_EQ(GetCaption(found), u"Instant Message From: Bob");
}

TEST_F(IMReadTest, WithoutAnInstantMessageTheWalkRunsOutAndEveryReaderGivesTheEmptyText) {
    client().OpenRoom("Lobby", {"Ann"});
    client().OpenChild("Send Instant Message", {"RICHCNTL", "RICHCNTL"});
    NameTree();

    EXPECT_EQ(FindIMWindow(), 0u);
    const CallRows walk = Calls();
    ASSERT_GE(walk.size(), 2u);
    EXPECT_TRUE(
        SameCalls({FindWindowExA(kArea, kArea + ".AOL Child#2", "AOL Child", none, "0")}, {walk.back()}));

    trace().Clear();
    EXPECT_EQ(GetIMSender(), u"");
    const CallRows sender = Calls();
    ASSERT_GE(sender.size(), 2u);
    EXPECT_TRUE(SameCalls({GetWindowTextLengthA("0", ""), GetWindowTextA("0", "")},
                          CallRows(sender.end() - 2, sender.end())));

    trace().Clear();
    EXPECT_EQ(GetIMText(), u"");
    EXPECT_EQ(GetIMLastMessage(), u"");
    EXPECT_TRUE(SameCalls(
        {
            SendMessageA("0", WM_GETTEXTLENGTH, 0, 0, 0),
            SendMessageBufferA("0", WM_GETTEXT, 1, ""),
            SendMessageA("0", WM_GETTEXTLENGTH, 0, 0, 0),
            SendMessageBufferA("0", WM_GETTEXT, 1, ""),
        },
        Testing::RowsOf(Calls(), {"SendMessageA", "PostMessageA"})));
}

TEST_F(IMReadTest, TheSenderIsTheCaptionAfterItsFirstColonAndTheCharacterAfterIt) {
    struct Case {
        std::string caption;
        std::u16string sender;
    };
    const Case cases[] = {
        {"Instant Message: Bob", u"Bob"},
        {"Instant Message From: Bob", u"Bob"},
        {"*Instant Message From: Jos\xE9 \xBB", u"Jos\u00E9 \u00BB"},
        {"Instant Message From: a:b", u"a:b"},
        {"Instant Message From:Bob", u"ob"},
        {"Instant Message From: B", u"B"},
        {"Instant Message From: ", u""},
        {"Instant Message From:", u""},
        {"Instant Message From Bob", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Fresh();
        BareIMWindow(c.caption);
        EXPECT_EQ(GetIMSender(), c.sender);
    }
}

TEST_F(IMReadTest, TheLastMessageFollowsTheLastTabAndOneCharacterLessTheTextsLastCharacter) {
    struct Case {
        std::string conversation;
        std::u16string last;
    };
    const Case cases[] = {
        {"Bob:\t hello\r", u"hello"},
        {"Bob:\t hi\rIdler:\t there you are\r", u"there you are"},
        // A tab inside the last message counts as the last tab.
        {"Bob:\t a\tb c\r", u" c"},
        {"Bob:\t \xE9t\xE9!\r", u"\u00E9t\u00E9!"},
        // Without a tab: the text less its first and last characters.
        {"no tab here", u"o tab her"},
        {"xyz", u"y"},
        // Fewer than three characters after the last tab, or in a text without one: nothing.
        {"Bob:\t ab", u"a"},
        {"Bob:\t a", u""},
        {"Bob:\t ", u""},
        {"Bob:\t", u""},
        {"xy", u""},
        {"x", u""},
        {"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conversation);
        Fresh();
        // The reply box holds a tab of its own: only the conversation is read.
        BareIMWindow("Instant Message From: Bob", c.conversation, "Me:\t typed but not sent!");
        EXPECT_EQ(GetIMText(), FromAnsi(c.conversation));
        EXPECT_EQ(GetIMLastMessage(), c.last);
    }
}

TEST_F(IMReadTest, TheClientsConversationGrowsAndEveryReaderReadsTheTopmostWindow) {
    const WindowHandle ann = client().OpenIM("Ann", "");
    client().IMArrives(ann, "hi from Ann");
    const WindowHandle bob = client().OpenIM("Bob", "*");
    client().IMArrives(bob, "hello");
    client().IMArrives(ann, "still there?");
    NameTree();

    EXPECT_EQ(FindIMWindow(), bob);
    EXPECT_EQ(GetIMSender(), u"Bob");
    EXPECT_EQ(GetIMText(), u"Bob:\t hello\r");
    EXPECT_EQ(GetIMLastMessage(), u"hello");

    client().IMArrives(bob, "how are you");
    trace().Clear();
    EXPECT_EQ(GetIMLastMessage(), u"how are you");

    const std::string im = kArea + ".AOL Child";
    const std::string conversation = "Bob:\t hello\rBob:\t how are you\r";
    const auto length = static_cast<std::int64_t>(conversation.size());
    EXPECT_TRUE(SameCalls(
        Testing::Rows({Testing::CaptionWalk({{im, "*Instant Message From: Bob"}}),
                       {
                           FindWindowExA(im, "0", "RICHCNTL", none, im + ".RICHCNTL"),
                           SendMessageA(im + ".RICHCNTL", WM_GETTEXTLENGTH, 0, 0, length),
                           SendMessageBufferA(im + ".RICHCNTL", WM_GETTEXT, length + 1, conversation),
                       }}),
        Calls()));
    EXPECT_EQ(client().IMConversation(bob), (std::vector<std::string>{"Bob:\t hello", "Bob:\t how are you"}));
}

// Up to the bounds of one read (a caption of 65,536 characters, a text of 1 Mi), any bytes.
TEST_F(IMReadTest, LongCaptionsAndConversationsOfAnyBytesAreReadWhole) {
    std::string bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.push_back(static_cast<char>(1 + i % 255));
    const std::string prefix = "Instant Message From: ";
    const std::string conversation = bytes + "\t " + bytes + "!";
    // A caption Wine keeps whole: it keeps a caption's length in 16 bits (70,022 characters came back
    // as 4,486, 60,022 as none).
    const std::string sender = bytes.substr(0, 30000);
    const WindowHandle window = BareIMWindow(prefix + sender, conversation);
    std::string caption(static_cast<std::size_t>(plain().GetWindowTextLengthA(window)) + 1, '\0');
    caption.resize(static_cast<std::size_t>(plain().GetWindowTextA(window, caption)));
    ASSERT_EQ(caption, prefix + sender);

    // Compared as their lengths and first difference: a dump of 70000 characters shows nothing.
    auto same = [](const std::u16string& actual,
                   const std::u16string& expected) -> ::testing::AssertionResult {
        const auto differ = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
        if (differ.first == actual.end() && differ.second == expected.end())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << actual.size() << " characters against " << expected.size()
                                             << ", first difference at " << (differ.first - actual.begin());
    };
    EXPECT_TRUE(same(GetIMSender(), FromAnsi(caption.substr(prefix.size()))));
    EXPECT_TRUE(same(GetIMText(), FromAnsi(conversation)));
    const std::string afterTab = conversation.substr(conversation.rfind('\t') + 2);
    EXPECT_TRUE(same(GetIMLastMessage(), FromAnsi(afterTab.substr(0, afterTab.size() - 1))));
}

}  // namespace
}  // namespace AolAutomation
