// Instant messages with the client double on another thread and in fakeclient.exe: the instant-message
// windows, the Send Instant Message window, the client's answers and its switches carried over the control
// channel, and the library's messages and text reads crossing to the client.

#include <gtest/gtest.h>

#include "automation/im/im_availability.h"
#include "automation/im/im_switches.h"
#include "automation/im/im_text.h"
#include "automation/im/send_im.h"
#include "client/wait.h"
#include "support/clients.h"

namespace AolAutomation {
namespace {

using FakeClient::IMSwitches;
using FakeClient::SendIMReaction;
using FakeClient::SentIM;

class IMAcrossProcessesTest : public Testing::ClientTest {
  protected:
    void SetUp() override {
        Testing::ClientTest::SetUp();
        // Every wait here ends as soon as the client has done its part; the limit only bounds a failure, and
        // leaves a loaded machine the time it needs.
        SetWaitLimitSeconds(20.0);
    }
    // A check or a refused send leaves its window and the client's dialog to close when the client gets to
    // them, so each routine below starts once they have gone: one that found them still there would use
    // them (the window is taken as it is found, the dialog's answer read as it stands).
    bool NothingOpen() {
        return WaitUntil([&] {
            client().Settle();
            win().DeliverPendingMessages();
            const WindowHandle area = win().FindWindowExA(client().Frame(), 0, "MDIClient", std::nullopt);
            return win().FindWindowExA(area, 0, "AOL Child", "Send Instant Message") == 0 &&
                   win().FindWindowA("#32770", "America Online") == 0;
        });
    }
};

TEST_P(IMAcrossProcessesTest, SendingCheckingAndSwitchingReachTheClientAndItsAnswersComeBack) {
    SendIMReaction reaction;
    reaction.delaySeconds = 0.1;
    reaction.stepSeconds = 0.02;
    reaction.signedOn = {"Bob", "Ann"};
    reaction.refusing = {"Ann"};
    reaction.answerFirst = {"Checking..."};
    reaction.answerStepSeconds = 0.05;
    client().SetSendIMReaction(reaction);

    SendIM(u"Bob", u"hi Bob \u00E9");
    SendIM(u"Ann", u"hi Ann");
    EXPECT_TRUE(NothingOpen());
    EXPECT_TRUE(CheckIMAvailable(u"Bob"));
    EXPECT_TRUE(NothingOpen());
    EXPECT_FALSE(CheckIMAvailable(u"Ann"));
    EXPECT_TRUE(NothingOpen());
    EXPECT_FALSE(CheckIMAvailable(u"Cy"));
    EXPECT_TRUE(NothingOpen());
    TurnIMsOffFor(u"Cy");
    EXPECT_TRUE(NothingOpen());
    TurnIMsOff();

    EXPECT_TRUE(NothingOpen());
    EXPECT_EQ(client().IMsSent(), (std::vector<SentIM>{{"Bob", "hi Bob \xE9"}}));
    EXPECT_EQ(client().IMSwitchState(), (IMSwitches{false, {"Cy"}}));
    EXPECT_EQ(
        client().KeywordsReceived(),
        (std::vector<std::string>{"aol://9293:Bob", "aol://9293:Ann", "aol://9293:Bob", "aol://9293:Ann",
                                  "aol://9293:Cy", "aol://9293:$IM_OFF, Cy", "aol://9293:$IM_OFF"}));
}

TEST_P(IMAcrossProcessesTest, TheConversationIsReadAndTheReplyJoinsIt) {
    client().ShowWelcome("Idler");
    const WindowHandle im = client().OpenIM("Bob", "\xBB");
    client().IMArrives(im, "hello \xE9");

    EXPECT_EQ(GetIMSender(), u"Bob");
    EXPECT_EQ(GetIMLastMessage(), u"hello \u00E9");
    ReplyIM(u"hey back");
    client().IMArrives(im, "how are you");

    EXPECT_EQ(GetIMText(), u"Bob:\t hello \u00E9\rIdler:\t hey back\rBob:\t how are you\r");
    EXPECT_EQ(client().IMConversation(im),
              (std::vector<std::string>{"Bob:\t hello \xE9", "Idler:\t hey back", "Bob:\t how are you"}));
}

INSTANTIATE_TEST_SUITE_P(Clients, IMAcrossProcessesTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
