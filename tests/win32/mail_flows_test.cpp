// The mail routines against the client double on another thread and in fakeclient.exe, every scenario
// request carried to it: sending, the screen-name check, forwarding from the Incoming/Saved Mail window,
// and a sweep over a client that refuses a removal.

#include <gtest/gtest.h>

#include "automation/mail/mail_lists.h"
#include "automation/mail/mail_sweeps.h"
#include "automation/mail/mail_windows.h"
#include "automation/mail/screen_name_check.h"
#include "automation/mail/send_mail.h"
#include "win32/support/clients.h"

namespace AolAutomation {
namespace {

using FakeClient::SentMail;

class MailFlowsTest : public Testing::ClientTest {
  protected:
    bool SettleUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            client().Settle();
            win().DeliverPendingMessages();
        }
        return done();
    }
};

TEST_P(MailFlowsTest, AMailToKnownNamesGoesAndTheCheckTellsKnownFromUnknown) {
    client().SetKnownScreenNames({"Ann", "Bob Smith"});

    SendMail(u"Ann, Bob Smith", u"Caf\u00E9", u"\u20AC 5");
    // The window goes on the client's turn after the mail; a Write Mail still there would be taken for the
    // next one.
    ASSERT_TRUE(SettleUntil([&] {
        return !client().MailsSent().empty() &&
               win().FindWindowExA(win().FindWindowExA(client().Frame(), 0, "MDIClient", std::nullopt), 0,
                                   "AOL Child", "Write Mail") == 0;
    }));
    // One check after another: each takes its own probe, not what is left of the one before.
    EXPECT_TRUE(ScreenNameExists(u"bobsmith"));
    EXPECT_TRUE(ScreenNameExists(u"Ann"));
    EXPECT_FALSE(ScreenNameExists(u"Ghost"));
    EXPECT_TRUE(ScreenNameExists(u"ANN"));

    EXPECT_EQ(client().MailsSent(), (std::vector<SentMail>{{"Ann, Bob Smith", "Caf\xE9", "\x80 5"}}));
    SettleUntil([&] { return win().FindWindowA("#32770", "America Online") == 0; });
    EXPECT_EQ(win().FindWindowA("#32770", "America Online"), 0u);
    EXPECT_EQ(FindMailToSend() + FindOpenMail(), 0u);
}

TEST_P(MailFlowsTest, ForwardingFromIncomingMailAndASweepThatTheClientStops) {
    client().SetKnownScreenNames({"Bob"});
    const std::string hi = "\x01\tAnn\tHi \xFF", yo = "\x01\tCy\tYo";
    const WindowHandle incoming = client().OpenIncomingMailWindow({hi, yo, hi, hi});

    OpenIncomingMail(1);
    ASSERT_TRUE(SettleUntil([&] { return FindOpenMail() != 0; }));
    ForwardMail(u"Bob", u"fyi", true);
    EXPECT_EQ(client().MailsSent(), (std::vector<SentMail>{{"Bob", "Yo", "fyi"}}));

    client().SetMailRemoveRefused(true);
    RemoveDuplicateIncomingMail(0, false);
    EXPECT_EQ(client().MailEntries(incoming, 1), (std::vector<std::string>{hi, yo, hi, hi}));
    client().SetMailRemoveRefused(false);
    RemoveDuplicateIncomingMail(0, false);
    EXPECT_EQ(client().MailEntries(incoming, 1), (std::vector<std::string>{hi, yo}));
}

INSTANTIATE_TEST_SUITE_P(Clients, MailFlowsTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
