// The mail routines' waits on the virtual clock, against clients made of bare windows that never finish
// what the routine waits for: each wait ends at the library's limit with its routine's empty outcome.

#include <gtest/gtest.h>

#include "automation/mail/mail_lists.h"
#include "automation/mail/mail_windows.h"
#include "automation/mail/screen_name_check.h"
#include "automation/mail/send_mail.h"
#include "mail/bare_client.h"
#include "support/expect_sequence.h"
#include "support/sim_tier.h"
#include "support/trace_names.h"

namespace AolAutomation {
namespace {

using Testing::BareClient;
using Testing::CallsStartingWith;

// The calls that set a field or press something.
std::vector<std::string> Acts(const std::vector<std::string>& calls) {
    std::vector<std::string> acts;
    for (const std::string& call : calls) {
        if (call.find("WM_SETTEXT") != std::string::npos || call.find("WM_LBUTTON") != std::string::npos ||
            call.find("WM_CLOSE") != std::string::npos || call.find("WM_KEY") != std::string::npos)
            acts.push_back(call);
    }
    return acts;
}

TEST(MailWaitsTest, SendMailFillsOnlyACompleteWriteMailWindowAndGivesUpAtTheLimit) {
    struct Case {
        const char* what;
        std::vector<std::string> classes;
        bool filled;
    };
    std::vector<std::string> noFontBox = BareClient::Compose(16);
    noFontBox.erase(noFontBox.begin() + 5);
    const Case cases[] = {
        {"complete", BareClient::Compose(14), true},
        {"no combo boxes yet",
         {"_AOL_Edit", "_AOL_Edit", "_AOL_Edit", "RICHCNTL", "_AOL_Icon", "_AOL_Icon"},
         false},
        {"no font box", noFontBox, false},
        {"two edit fields", {"_AOL_Edit", "_AOL_Edit", "RICHCNTL", "_AOL_Combobox", "_AOL_FontCombo"}, false},
        {"one edit field and no icons", {"_AOL_Edit", "RICHCNTL", "_AOL_Combobox", "_AOL_FontCombo"}, false},
        // A chain of lookups that starts again would come back to the 4th, 6th or 5th icon here.
        {"four icons", BareClient::Compose(4), false},
        {"seven icons", BareClient::Compose(7), false},
        {"eight icons", BareClient::Compose(8), false},
        // ... and to the first or the second one here.
        {"twelve icons", BareClient::Compose(12), false},
        {"thirteen icons", BareClient::Compose(13), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BareClient client;
        const WindowHandle write = client.Child("Write Mail", c.classes);
        client.trace.NameHandle(client.Nth(write, "_AOL_Icon", 14), "send");
        client.trace.NameHandle(write, "write");
        const double start = client.Now();

        SendMail(u"Ann", u"Hi", u"there");

        // Each chain of edit-field and icon lookups ends at its first miss, so each pass looks up each class
        // from no child once: a chain that went on after a miss would start again at the first.
        const auto fromNone = [&](const std::string& className) {
            return CallsStartingWith(client.trace.Calls(), {"FindWindowExA(write, 0, \"" + className + "\""})
                .size();
        };
        EXPECT_EQ(fromNone("_AOL_Edit"), fromNone("RICHCNTL"));
        EXPECT_EQ(fromNone("_AOL_Icon"), fromNone("RICHCNTL"));
        const auto acts = CallsStartingWith(Acts(client.trace.Calls()), {"SendMessageA"});
        if (c.filled) {
            EXPECT_LT(client.Now() - start, 0.1);
            ASSERT_EQ(acts.size(), 5u);
            EXPECT_EQ(acts[3], "SendMessageA(send, WM_LBUTTONDOWN, 0, 0) = 0");
        } else {
            EXPECT_GE(client.Now() - start, 5.0);
            EXPECT_LT(client.Now() - start, 5.1);
            EXPECT_TRUE(acts.empty()) << acts.front();
        }
    }
}

TEST(MailWaitsTest, ForwardMailPressesOnceAPauseApartAndClosesTheOpenMailAPauseAfterTheWindowWent) {
    Testing::SimTier tier;
    SetWaitLimitSeconds(5);
    tier.Model().SetKnownScreenNames({"Bob"});
    tier.Model().OpenMailbox({{"\x01\tAnn\tPlans"}});
    OpenMailTab1(0);
    while (FindOpenMail() == 0)
        tier.Settle();
    const WindowHandle open = FindOpenMail();
    tier.Trace().NameHandle(open, "open");
    std::vector<double> presses;
    double closed = 0;
    tier.Trace().SetSink([&](const std::string& call) {
        if (call.find("WM_LBUTTONUP") != std::string::npos) presses.push_back(tier.Desktop().Clock().Now());
        if (call == "PostMessageA(open, WM_CLOSE, 0, 0) = 1") closed = tier.Desktop().Clock().Now();
    });

    ForwardMail(u"Bob", u"fyi", false);

    // The forward icon, then the send icon once: the next pass finds no forward window and presses nothing.
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(tier.Model().MailsSent().size(), 1u);
    // A Pause(1) from the press (between half a second and one and a half), then one from a whole second.
    EXPECT_GE(closed - presses[1], 1.5);
    EXPECT_LE(closed - presses[1], 2.5);
}

TEST(MailWaitsTest, ForwardMailShortensASubjectAndPressesAboutOnceASecondUntilTheLimit) {
    struct Case {
        const char* proposed;
        const char* shortened;
    };
    for (const Case& c : {Case{"Fw", ""}, Case{"Fwd: ", ""}, Case{"Fwd: Hello", "Hello"},
                          Case{"\xC0\xC1\xC2\xC3\xC4\xC5", "\xC5"}}) {
        SCOPED_TRACE(c.proposed);
        BareClient client;
        const WindowHandle forward = client.Make("AOL Child", "Fwd", client.area);
        client.Make("_AOL_Static", "Send Now", forward);
        for (const std::string& className : BareClient::Compose(14))
            client.Make(className, "", forward);
        client.desktop.Windows().SetWindowText(client.Nth(forward, "_AOL_Edit", 3), c.proposed);
        const WindowHandle open = client.Child("Mail", {"RICHCNTL", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon",
                                                        "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"});
        client.trace.NameHandle(client.Nth(forward, "_AOL_Icon", 12), "send");
        client.trace.NameHandle(open, "open");
        const double start = client.Now();

        ForwardMail(u"Ann", u"x", true);

        EXPECT_EQ(client.desktop.Windows().WindowText(client.Nth(forward, "_AOL_Edit", 3)), c.shortened);
        const auto calls = client.trace.Calls();
        const std::size_t presses = CallsStartingWith(calls, {"SendMessageA(send, WM_LBUTTONUP"}).size();
        EXPECT_GE(presses, 4u);
        EXPECT_LE(presses, 6u);
        EXPECT_TRUE(CallsStartingWith(calls, {"PostMessageA(open"}).empty());
        EXPECT_GE(client.Now() - start, 5.0);
        EXPECT_LT(client.Now() - start, 6.6);
    }
}

TEST(MailWaitsTest, WithoutAForwardWindowForwardMailSetsNothingAndGivesUpAtTheLimit) {
    BareClient client;
    const WindowHandle open = client.Child("Mail", {"RICHCNTL", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon",
                                                    "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"});
    client.trace.NameHandle(client.Nth(open, "_AOL_Icon", 7), "forward");
    const double start = client.Now();

    ForwardMail(u"Ann", u"x", true);

    EXPECT_GE(client.Now() - start, 5.0);
    EXPECT_LT(client.Now() - start, 5.1);
    EXPECT_TRUE(Testing::SameSequence(
        {"SendMessageA(forward, WM_LBUTTONDOWN, 0, 0) = 0", "SendMessageA(forward, WM_LBUTTONUP, 0, 0) = 0"},
        Acts(client.trace.Calls())));
}

TEST(MailWaitsTest, AnOpenMailWithoutASeventhIconHasNoOtherIconPressedForIt) {
    // With five icons a chain of seven lookups that started again after the last would end on the first.
    BareClient client;
    const WindowHandle open =
        client.Child("Mail", {"RICHCNTL", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"});
    for (int i = 1; i <= 5; ++i)
        client.trace.NameHandle(client.Nth(open, "_AOL_Icon", i), "icon" + std::to_string(i));
    client.trace.NameHandle(open, "open");

    ForwardMail(u"Ann", u"x", true);

    const auto calls = client.trace.Calls();
    EXPECT_TRUE(CallsStartingWith(calls, {"SendMessageA(icon", "PostMessageA(icon"}).empty());
    // The chain of icon lookups ends at the first that finds none.
    std::vector<std::string> iconLookups;
    for (const std::string& call : CallsStartingWith(calls, {"FindWindowExA(open, "})) {
        if (call.find("_AOL_Icon") != std::string::npos) iconLookups.push_back(call);
    }
    EXPECT_EQ(iconLookups, (std::vector<std::string>{
                               "FindWindowExA(open, 0, \"_AOL_Icon\", none) = icon1",
                               "FindWindowExA(open, icon1, \"_AOL_Icon\", none) = icon2",
                               "FindWindowExA(open, icon2, \"_AOL_Icon\", none) = icon3",
                               "FindWindowExA(open, icon3, \"_AOL_Icon\", none) = icon4",
                               "FindWindowExA(open, icon4, \"_AOL_Icon\", none) = icon5",
                               "FindWindowExA(open, icon5, \"_AOL_Icon\", none) = 0",
                           }));
}

TEST(MailWaitsTest, CloseMailWindowsGivesUpAtTheLimitOnAMailThatStaysOpen) {
    BareClient client;
    const WindowHandle toSend = client.Make("AOL Child", "Fwd", client.area);
    client.Make("_AOL_Static", "Send Now", toSend);
    client.Stays(toSend);
    const WindowHandle open = client.Child("Mail", {"RICHCNTL"});
    client.trace.NameHandle(toSend, "toSend");
    client.trace.NameHandle(open, "open");
    const double start = client.Now();

    CloseMailWindows();

    EXPECT_GE(client.Now() - start, 5.0);
    EXPECT_LT(client.Now() - start, 5.1);
    const auto calls = client.trace.Calls();
    EXPECT_EQ(CallsStartingWith(calls, {"PostMessageA(open"}).size(), 1u);
    EXPECT_GT(CallsStartingWith(calls, {"PostMessageA(toSend, WM_CLOSE"}).size(), 100u);
}

TEST(MailWaitsTest, WithoutAnErrorWindowTheCheckAnswersFalseAndStillDiscardsItsProbe) {
    for (const bool asks : {true, false}) {
        SCOPED_TRACE(asks ? "the client asks" : "the client never asks");
        BareClient client;
        const WindowHandle write = client.Child("Write Mail", BareClient::Compose(14));
        WindowHandle no = 0;
        // Write Mail stays when closed; the client may ask about it.
        client.desktop.Windows().SetWindowProc(
            write, [&](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message& m) {
                if (m.message != WM_CLOSE) return d.Windows().DefaultWindowProc(w, m);
                if (asks && no == 0) {
                    const WindowHandle question = client.Make("#32770", "America Online", 0);
                    client.Make("Button", "&Yes", question);
                    no = client.Make("Button", "&No", question);
                    client.trace.NameHandle(no, "no");
                    // No discards the mail and ends the question.
                    d.Windows().SetWindowProc(
                        no, [w, question](Sim::SimWindowSystem& desk, WindowHandle b, const Sim::Message& k) {
                            if (k.message != WM_KEYUP) return desk.Windows().DefaultWindowProc(b, k);
                            desk.Windows().DestroyWindow(question);
                            desk.Windows().DestroyWindow(w);
                            return 0;
                        });
                }
                return 0;
            });
        client.trace.NameHandle(write, "write");
        const double start = client.Now();

        EXPECT_FALSE(ScreenNameExists(u"Ann"));

        EXPECT_GE(client.Now() - start, asks ? 5.0 : 10.0);
        EXPECT_LT(client.Now() - start, asks ? 5.1 : 10.1);
        const auto acts =
            CallsStartingWith(Acts(client.trace.Calls()), {"PostMessageA(write", "SendMessageA(no"});
        std::vector<std::string> expected = {"PostMessageA(write, WM_CLOSE, 0, 0) = 1"};
        if (asks) {
            expected.push_back("SendMessageA(no, WM_KEYDOWN, 32, 0) = 0");
            expected.push_back("SendMessageA(no, WM_KEYUP, 32, 0) = 0");
        }
        EXPECT_TRUE(Testing::SameSequence(expected, acts));
    }
}

}  // namespace
}  // namespace AolAutomation
