// Sending an instant message through the Send Instant Message window, the IM switches sent the same way,
// and replying in an open instant-message window.

#include <gtest/gtest.h>

#include <functional>

#include "automation/im/im_switches.h"
#include "automation/im/send_im.h"
#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/wait.h"
#include "client/window_primitives.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/im_expected_calls.h"
#include "support/tier_test.h"
#include "support/trace_names.h"
#include "support/wait_passes.h"
#include "support/window_names.h"

namespace AolAutomation {
namespace {

using FakeClient::IMSwitches;
using FakeClient::SendIMReaction;
using FakeClient::SentIM;
using Testing::CallRows;
using Testing::SameCalls;
using namespace Testing::Expect;
using namespace Testing::IMRows;

// After the wait found the window ready: the message typed in, the ninth icon clicked.
CallRows TypedAndClicked(const std::string& message) {
    return {
        SendMessageTextA("box", WM_SETTEXT, 0, message, 1),
        SendMessageA("icon9", WM_LBUTTONDOWN, 0, 0, 0),
        SendMessageA("icon9", WM_LBUTTONUP, 0, 0, 0),
    };
}

// The pass after the click that finds the window gone and no dialog.
const CallRows kWindowGone = {
    DeliverPendingMessages(),
    FindWindowA("#32770", "America Online", "0"),
    FindWindowExA(kArea, "0", "AOL Child", "Send Instant Message", "0"),
};

class IMSendTest : public Testing::TierTest {
  protected:
    // Windows that never come cost this much of a test's time.
    void Prepare() override { SetWaitLimitSeconds(2.0); }
    // The calls so far, each state a wait saw once, new windows named in order of appearance.
    CallRows PassesNamed(const std::vector<std::string>& names) {
        return Testing::NameHexValues(Testing::WithoutRepeatedPasses(Calls()), names);
    }
    // Lets the client catch up until `done` holds, within the wait limit.
    bool Eventually(const std::function<bool()>& done) {
        return WaitUntil([&] {
            Settle();
            return done();
        });
    }
    // Seconds on the window system's clock that `f` takes.
    double Seconds(const std::function<void()>& f) {
        const double start = plain().SecondsSinceMidnight();
        f();
        return plain().SecondsSinceMidnight() - start;
    }
    WindowHandle SendWindow() {
        return plain().FindWindowExA(Area(), 0, "AOL Child", "Send Instant Message");
    }
    WindowHandle Dialog() { return plain().FindWindowA("#32770", "America Online"); }
};

TEST_F(IMSendTest, ToAMemberSignedOnTheMessageGoesOnTheNinthIconAndTheWindowClosesByItself) {
    client().SetSendIMReaction(SendWindowReaction({"Bob"}));
    NameTree();

    SendIM(u"Bob", u"hello there");

    EXPECT_TRUE(SameCalls(Testing::Rows({AreaThenLink("Bob"), SendWindowBuilt(9, 9),
                                         TypedAndClicked("hello there"), kWindowGone}),
                          PassesNamed(SendWindowNames(9, {}))));
    EXPECT_EQ(client().IMsSent(), (std::vector<SentIM>{{"Bob", "hello there"}}));
    EXPECT_EQ(client().KeywordsReceived(), std::vector<std::string>{"aol://9293:Bob"});
}

TEST_F(IMSendTest, WhenTheClientAnswersWithItsDialogTheFirstButtonGetsASpacePressAndTheWindowAClose) {
    struct Case {
        const char* what;
        std::vector<std::string> signedOn, refusing;
        void (*before)();  // the user's switches set first, if any
        std::string says;
    };
    const Case cases[] = {
        {"not signed on", {"Ann"}, {}, nullptr, "Bob is not currently signed on."},
        {"takes no IMs", {"Ann", "Bob"}, {"Bob"}, nullptr, "Bob cannot currently receive Instant Messages."},
        {"the user's IMs off for him",
         {"Bob"},
         {},
         [] { TurnIMsOffFor(u"Bob"); },
         "Your Instant Messages are turned off for Bob."},
        {"the user's IMs off", {"Bob"}, {}, [] { TurnIMsOff(); }, "Your Instant Messages are turned off."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        SendIMReaction reaction = SendWindowReaction(c.signedOn);
        reaction.refusing = c.refusing;
        client().SetSendIMReaction(reaction);
        if (c.before != nullptr) c.before();
        NameTree();

        // The dialog is read as SendIM left it, before the client acts on the space press posted to it.
        CallRows calls;
        WindowHandle dialog = 0;
        std::u16string says;
        KeepClientStepsToWaitsWhile([&] {
            SendIM(u"Bob", u"hi");
            calls = PassesNamed(SendWindowNames(9, {"dialog", "button"}));
            dialog = Dialog();
            says = GetText(plain().FindWindowExA(dialog, 0, "Static", std::nullopt));
        });

        ASSERT_NE(dialog, 0u);
        EXPECT_EQ(says, FromAnsi(c.says));
        EXPECT_TRUE(
            SameCalls(Testing::Rows({AreaThenLink("Bob"),
                                     SendWindowBuilt(9, 9),
                                     TypedAndClicked("hi"),
                                     {
                                         DeliverPendingMessages(),
                                         FindWindowA("#32770", "America Online", "dialog"),
                                         FindWindowExA(kArea, "0", "AOL Child", "Send Instant Message", "im"),
                                         FindWindowExA("dialog", "0", "Button", none, "button"),
                                         PostMessageA("button", WM_KEYDOWN, 32, 0),
                                         PostMessageA("button", WM_KEYUP, 32, 0),
                                         PostMessageA("im", WM_CLOSE, 0, 0),
                                     }}),
                      calls));
        EXPECT_TRUE(Eventually([&] { return Dialog() == 0 && SendWindow() == 0; }));
        EXPECT_TRUE(client().IMsSent().empty());
    }
}

TEST_F(IMSendTest, AWindowThatNeverHasANinthIconIsWaitedForToTheLimitAndNothingIsClicked) {
    // With four or seven icons a chain of nine lookups that starts again after the last icon would come
    // back to an earlier one; no icon but a ninth is ever clicked.
    for (const int icons : {-1, 4, 7, 8}) {
        SCOPED_TRACE(icons < 0 ? "no window" : std::to_string(icons) + " icons");
        Fresh();
        if (icons >= 0) client().SetSendIMReaction(SendWindowReaction({"Bob"}, icons));
        NameTree();

        EXPECT_GE(Seconds([] { SendIM(u"Bob", u"hi"); }), 2.0);

        const CallRows waited = icons < 0 ? SendWindowPass(false, false, 0, 9) : SendWindowBuilt(icons, 9);
        EXPECT_TRUE(
            SameCalls(Testing::Rows({AreaThenLink("Bob"), waited}), PassesNamed(SendWindowNames(9, {}))));
        EXPECT_EQ(SendWindow() != 0, icons >= 0);
        EXPECT_TRUE(client().IMsSent().empty());
    }
}

TEST_F(IMSendTest, AWindowAlreadyOpenIsUsedAtOnceAndOneThatNeitherClosesNorAnswersIsLeftAtTheLimit) {
    std::vector<std::string> classes = {"RICHCNTL"};
    classes.insert(classes.end(), 9, "_AOL_Icon");
    const WindowHandle window = client().OpenChild("Send Instant Message", classes);
    NameTree();

    EXPECT_GE(Seconds([] { SendIM(u"Bob", u"anyone?"); }), 2.0);

    const std::string w = kArea + ".AOL Child";
    const std::string ninth = TreeIcon(w, 9);
    EXPECT_TRUE(SameCalls(Testing::Rows({
                              AreaThenLink("Bob"),
                              {
                                  DeliverPendingMessages(),
                                  FindWindowExA(kArea, "0", "AOL Child", "Send Instant Message", w),
                                  FindWindowExA(w, "0", "RICHCNTL", none, w + ".RICHCNTL"),
                              },
                              TreeIconChain(w, 9),
                              {
                                  SendMessageTextA(w + ".RICHCNTL", WM_SETTEXT, 0, "anyone?", 1),
                                  SendMessageA(ninth, WM_LBUTTONDOWN, 0, 0, 0),
                                  SendMessageA(ninth, WM_LBUTTONUP, 0, 0, 0),
                                  DeliverPendingMessages(),
                                  FindWindowA("#32770", "America Online", "0"),
                                  FindWindowExA(kArea, "0", "AOL Child", "Send Instant Message", w),
                              },
                          }),
                          PassesNamed({})));
    EXPECT_EQ(SendWindow(), window);
}

TEST_F(IMSendTest, TheSwitchesSendASmileToTheirNamesAndTheClientSetsItsStateAndClosesTheWindow) {
    struct Case {
        std::function<void()> turn;
        std::string name;
        IMSwitches state;
    };
    const Case cases[] = {
        {[] { TurnIMsOffFor(u"Bob"); }, "$IM_OFF, Bob", {true, {"Bob"}}},
        {[] { TurnIMsOff(); }, "$IM_OFF", {false, {"Bob"}}},
        {[] { TurnIMsOffFor(u"Jos\u00E9 Q"); }, "$IM_OFF, Jos\xE9 Q", {false, {"Bob", "Jos\xE9 Q"}}},
        {[] { TurnIMsOnFor(u"Bob"); }, "$IM_ON, Bob", {false, {"Jos\xE9 Q"}}},
        {[] { TurnIMsOn(); }, "$IM_ON", {true, {"Jos\xE9 Q"}}},
    };
    client().SetSendIMReaction(SendWindowReaction({}));
    NameTree();
    std::vector<std::string> links;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace().Clear();

        c.turn();

        EXPECT_TRUE(SameCalls(
            Testing::Rows({AreaThenLink(c.name), SendWindowBuilt(9, 9), TypedAndClicked("=)"), kWindowGone}),
            PassesNamed(SendWindowNames(9, {}))));
        EXPECT_EQ(client().IMSwitchState(), c.state);
        links.push_back("aol://9293:" + c.name);
    }
    EXPECT_EQ(client().KeywordsReceived(), links);
    EXPECT_TRUE(client().IMsSent().empty());
}

TEST_F(IMSendTest, AReplyGoesIntoTheSecondRichTextAndTheNinthIconSendsItIntoTheConversation) {
    client().ShowWelcome("Idler");
    const WindowHandle im = client().OpenIM("Bob", "");
    client().IMArrives(im, "hi");
    NameTree();

    ReplyIM(u"hey back");

    const std::string w = kArea + ".AOL Child";
    const std::string ninth = TreeIcon(w, 9);
    EXPECT_TRUE(SameCalls(Testing::Rows({
                              Testing::CaptionWalk({{w, "Instant Message From: Bob"}}),
                              {
                                  FindWindowExA(w, "0", "RICHCNTL", none, w + ".RICHCNTL"),
                                  FindWindowExA(w, w + ".RICHCNTL", "RICHCNTL", none, w + ".RICHCNTL#2"),
                              },
                              TreeIconChain(w, 9),
                              {
                                  SendMessageTextA(w + ".RICHCNTL#2", WM_SETTEXT, 0, "hey back", 1),
                                  DeliverPendingMessages(),
                                  SendMessageA(ninth, WM_LBUTTONDOWN, 0, 0, 0),
                                  SendMessageA(ninth, WM_LBUTTONUP, 0, 0, 0),
                              },
                          }),
                          Calls()));
    EXPECT_EQ(client().IMConversation(im), (std::vector<std::string>{"Bob:\t hi", "Idler:\t hey back"}));
}

TEST_F(IMSendTest, WithNoInstantMessageOpenAReplySendsNothingAndWithoutANinthIconItClicksNoWindow) {
    client().OpenChild("Send Instant Message", {"RICHCNTL", "RICHCNTL", "_AOL_Icon"});
    NameTree();

    ReplyIM(u"anyone?");

    EXPECT_TRUE(
        SameCalls(Testing::Rows({Testing::CaptionWalk({{kArea + ".AOL Child", "Send Instant Message"}}),
                                 {FindWindowExA(kArea, kArea + ".AOL Child", "AOL Child", none, "0")}}),
                  Calls()));

    std::vector<std::string> classes = {"RICHCNTL", "RICHCNTL"};
    classes.insert(classes.end(), 8, "_AOL_Icon");
    client().OpenChild("Instant Message From: Bob", classes);
    trace().Clear();

    ReplyIM(u"anyone?");

    const auto sent = Testing::RowsOf(Calls(), {"SendMessageA", "PostMessageA"});
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(
        SameCalls({SendMessageA("0", WM_LBUTTONDOWN, 0, 0, 0), SendMessageA("0", WM_LBUTTONUP, 0, 0, 0)},
                  CallRows(sent.begin() + 1, sent.end())));
}

}  // namespace
}  // namespace AolAutomation
