// Writing and sending mail through Write Mail, what the client does with it, and forwarding the open mail.

#include <gtest/gtest.h>

#include <algorithm>

#include "automation/mail/error_window.h"
#include "automation/mail/mail_lists.h"
#include "automation/mail/mail_windows.h"
#include "automation/mail/send_mail.h"
#include "client/window_primitives.h"
#include "support/mail_expected_calls.h"
#include "support/mail_fixture.h"

namespace AolAutomation {
namespace {

using FakeClient::SentMail;
using Testing::CallRows;
using Testing::Entry;
using Testing::SameCalls;
using namespace Testing::Expect;
namespace MailRows = Testing::MailRows;

class SendMailTest : public Testing::MailTest {
  protected:
    void SetUp() override {
        MailTest::SetUp();
        client().SetKnownScreenNames({"Ann", "Bob Smith"});
    }
    // The calls that set a field or press something, in order.
    CallRows Acts() {
        return Testing::RowsWhere(Calls(), [](const Testing::Call& call) {
            if (call.arguments.size() < 2) return false;
            const std::string& message = call.arguments[1];
            return message == "WM_SETTEXT" || message.starts_with("WM_LBUTTON") || message == "WM_CLOSE";
        });
    }
    // The client's answer about an unsent mail, once it asks.
    WindowHandle Question() { return plain().FindWindowA("#32770", "America Online"); }
    // Opens the first entry of a fresh mailbox and waits for its window.
    WindowHandle OpenMail(const std::string& subject) {
        client().OpenMailbox({{Entry("Ann", subject)}});
        OpenMailTab1(0);
        // The client makes the window and then its controls; all eight icons are there once the last is.
        EXPECT_TRUE(SettleUntil([&] {
            const WindowHandle mail = FindOpenMail();
            const WindowHandle seventh = ChildOf(mail, "_AOL_Icon", 7);
            const WindowHandle eighth = ChildOf(mail, "_AOL_Icon", 8);
            return seventh != 0 && eighth != 0 && eighth != seventh;
        }));
        return FindOpenMail();
    }
};

TEST_F(SendMailTest, TheCompleteWriteMailWindowIsFilledAndSentAndTheClientSendsTheMail) {
    struct Case {
        const char* what;
        std::u16string to, subject, body;
        SentMail sent;
    };
    const Case cases[] = {
        {"two known names", u"Ann, bobsmith", u"Lunch", u"At noon?", {"Ann, bobsmith", "Lunch", "At noon?"}},
        {"an empty subject", u"Ann", u"", u"x", {"Ann", "", "x"}},
        {"bytes of the upper half and line breaks",
         u"BOB SMITH",
         u"Caf\u00E9 \u20AC5",
         u"Line 1\r\nLine 2 \u00FF",
         {"BOB SMITH",
          "Caf\xE9 \x80"
          "5",
          "Line 1\r\nLine 2 \xFF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        client().SetKnownScreenNames({"Ann", "Bob Smith"});
        NameTree();

        SendMail(c.to, c.subject, c.body);
        const auto calls = Calls();
        SettleUntil([&] { return !client().MailsSent().empty() && Child("Write Mail") == 0; });

        EXPECT_EQ(client().MailsSent(), std::vector<SentMail>{c.sent});
        EXPECT_EQ(Child("Write Mail"), 0u);
        EXPECT_TRUE(SameCalls(
            Testing::Rows({MailRows::WriteMailIconClicked(),
                           MailRows::WriteMailFilledAndSent(c.sent.to, c.sent.subject, c.sent.body)}),
            Testing::NameHexValues(Acts(), {"to", "subject", "body", "send"})));
        // The controls came one per pass; nothing was set before the pass that found them all.
        std::size_t lastLookup = 0, lookups = 0;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].operation == "FindWindowExA" && calls[i].arguments[2] == "\"AOL Child\"" &&
                calls[i].arguments[3] == "\"Write Mail\"") {
                lastLookup = i;
                ++lookups;
            }
        }
        EXPECT_GE(lookups, 17u);
        const auto firstSet = std::find_if(calls.begin(), calls.end(), [](const Testing::Call& call) {
            return call.arguments.size() > 1 && call.arguments[1] == "WM_SETTEXT";
        });
        EXPECT_GT(firstSet - calls.begin(), static_cast<std::ptrdiff_t>(lastLookup));
    }
}

TEST_F(SendMailTest, AnUnknownRecipientOpensTheErrorWindowAndTheMailStays) {
    SendMail(u"Ann, Ghost, *", u"Hi", u"there");
    ASSERT_TRUE(SettleUntil([] { return ErrorNameCount() > 0; }));

    EXPECT_TRUE(client().MailsSent().empty());
    EXPECT_NE(Child("Write Mail"), 0u);
    EXPECT_EQ(ErrorNameCount(), 2);
    EXPECT_EQ(ErrorName(1), u"Ghost");
    EXPECT_EQ(ErrorName(2), u"*");
}

TEST_F(SendMailTest, ClosingAMailThatHasNotGoneAsksAndNoDiscardsItWhileYesSendsIt) {
    for (const char* answer : {"&No", "&Yes"}) {
        SCOPED_TRACE(answer);
        Fresh();
        client().SetKnownScreenNames({"Ann"});
        SendMail(u"Ann", u"Draft", u"unfinished");
        ASSERT_TRUE(SettleUntil([&] { return !client().MailsSent().empty(); }));
        // A second one, closed before it goes.
        ClickWin(ChildOf(ChildOf(ChildOf(client().Frame(), "AOL Toolbar"), "_AOL_Toolbar"), "_AOL_Icon", 2));
        ASSERT_TRUE(SettleUntil([&] { return ChildOf(Child("Write Mail"), "_AOL_FontCombo") != 0; }));
        const WindowHandle write = Child("Write Mail");
        Show(ChildOf(write, "_AOL_Edit"), "Ann");
        Show(ChildOf(write, "RICHCNTL"), "second");

        CloseWin(write);
        CloseWin(write);
        ASSERT_TRUE(SettleUntil([&] { return plain().FindWindowExA(Question(), 0, "Button", answer) != 0; }));
        EXPECT_NE(Child("Write Mail"), 0u);
        PressSpace(plain().FindWindowExA(Question(), 0, "Button", answer));
        SettleUntil([&] { return Question() == 0 && Child("Write Mail") == 0; });

        EXPECT_EQ(Question(), 0u);
        EXPECT_EQ(Child("Write Mail"), 0u);
        const bool yes = std::string(answer) == "&Yes";
        EXPECT_EQ(client().MailsSent().size(), yes ? 2u : 1u);
        if (yes) {
            EXPECT_EQ(client().MailsSent().back(), (SentMail{"Ann", "", "second"}));
        }
    }
}

TEST_F(SendMailTest, ForwardMailPressesTheTwelfthIconUntilTheMailGoesThenClosesTheOpenMail) {
    struct Case {
        bool dropSubjectPrefix;
        std::string subject;
    };
    for (const Case& c : {Case{false, "Fwd: Lunch plans"}, Case{true, "Lunch plans"}}) {
        SCOPED_TRACE(c.subject);
        Fresh();
        client().SetKnownScreenNames({"Bob Smith"});
        const WindowHandle open = OpenMail("Lunch plans");
        trace().NameHandle(open, "open");
        trace().NameHandle(ChildOf(open, "_AOL_Icon", 7), "open.icon7");
        trace().Clear();

        ForwardMail(u"Bob Smith", u"See below \u00BB", c.dropSubjectPrefix);

        EXPECT_EQ(client().MailsSent(), (std::vector<SentMail>{{"Bob Smith", c.subject, "See below \xBB"}}));
        CallRows expected = {
            SendMessageA("open.icon7", WM_LBUTTONDOWN, 0, 0, 0),
            SendMessageA("open.icon7", WM_LBUTTONUP, 0, 0, 0),
        };
        if (c.dropSubjectPrefix) {
            expected.push_back(SendMessageTextA("subject", WM_SETTEXT, 0, "Lunch plans", 1));
        }
        expected = Testing::Rows({expected,
                                  {
                                      SendMessageTextA("to", WM_SETTEXT, 0, "Bob Smith", 1),
                                      SendMessageTextA("body", WM_SETTEXT, 0, "See below \xBB", 1),
                                      SendMessageA("send", WM_LBUTTONDOWN, 0, 0, 0),
                                      SendMessageA("send", WM_LBUTTONUP, 0, 0, 0),
                                      PostMessageA("open", WM_CLOSE, 0, 0),
                                  }});
        std::vector<std::string> names = {"to", "body", "send"};
        if (c.dropSubjectPrefix) names.insert(names.begin(), "subject");
        EXPECT_TRUE(SameCalls(expected, Testing::NameHexValues(Acts(), names)));
        EXPECT_TRUE(SettleUntil([] { return FindOpenMail() == 0; }));
    }
}

TEST_F(SendMailTest, ForwardMailStopsWhenTheErrorWindowOpensAndLeavesBothWindows) {
    const WindowHandle open = OpenMail("Party");
    trace().NameHandle(open, "open");

    ForwardMail(u"Nobody Known", u"Come along", false);

    // Pressed in the first pass, and in the pass that found the Error window, the forward window still there.
    const auto presses = Testing::RowsWhere(
        Testing::NameHexValues(Acts(), {"icon7", "to", "body", "send"}), [](const Testing::Call& call) {
            return call.operation == "SendMessageA" && call.arguments[0] == "send" &&
                   call.arguments[1] == "WM_LBUTTONUP";
        });
    EXPECT_EQ(presses.size(), 2u);
    EXPECT_TRUE(Testing::RowsOf(Acts(), {"PostMessageA"}).empty());
    EXPECT_NE(FindErrorWindow(), 0u);
    EXPECT_EQ(FindOpenMail(), open);
    EXPECT_NE(FindMailToSend(), 0u);
    EXPECT_EQ(ErrorName(1), u"Nobody Known");
    EXPECT_TRUE(client().MailsSent().empty());
}

TEST_F(SendMailTest, WithoutAnOpenMailForwardMailDoesNothing) {
    client().OpenChild("Two text areas", {"RICHCNTL", "RICHCNTL", "_AOL_Icon"});
    ForwardMail(u"Ann", u"x", true);
    EXPECT_TRUE(Acts().empty());
    EXPECT_EQ(FindMailToSend(), 0u);
}

// A mail open for reading whose forward icon is not there (fewer than seven icons), beside the Write Mail
// window the user is filling in: nothing is clicked, set or waited for, and the user's draft stays as typed.
TEST_F(SendMailTest, WithoutAForwardIconForwardMailEndsAtOnceAndLeavesTheUsersDraft) {
    for (const int icons : {0, 1, 6}) {
        SCOPED_TRACE(icons);
        Fresh();
        client().SetKnownScreenNames({"Ann", "Bob Smith"});
        ClickWin(ChildOf(ChildOf(ChildOf(client().Frame(), "AOL Toolbar"), "_AOL_Toolbar"), "_AOL_Icon", 2));
        ASSERT_TRUE(SettleUntil([&] { return ChildOf(Child("Write Mail"), "_AOL_Icon", 14) != 0; }));
        const WindowHandle draft = Child("Write Mail");
        Show(ChildOf(draft, "_AOL_Edit"), "Ann");
        Show(ChildOf(draft, "RICHCNTL"), "my own draft");
        std::vector<std::string> classes = {"RICHCNTL"};
        classes.insert(classes.end(), static_cast<std::size_t>(icons), "_AOL_Icon");
        const WindowHandle open = client().OpenChild("Short mail", classes);
        ASSERT_EQ(FindOpenMail(), open);
        trace().Clear();

        ForwardMail(u"Bob Smith", u"taken over", false);
        const CallRows calls = AllCalls();
        Settle();

        EXPECT_TRUE(Acts().empty());
        EXPECT_TRUE(
            Testing::RowsOf(calls, {"WaitForMessage", "DeliverPendingMessages", "SteadySeconds"}).empty());
        EXPECT_EQ(GetText(ChildOf(draft, "_AOL_Edit")), u"Ann");
        EXPECT_EQ(GetText(ChildOf(draft, "RICHCNTL")), u"my own draft");
        EXPECT_EQ(Child("Write Mail"), draft);
        EXPECT_TRUE(client().MailsSent().empty());
    }
}

}  // namespace
}  // namespace AolAutomation
