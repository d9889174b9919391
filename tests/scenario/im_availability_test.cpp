// Asking the client whether a member can receive instant messages: the Send Instant Message window's tenth
// icon, the client's "America Online" dialog and the answer it fills in.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "automation/im/im_availability.h"
#include "client/backend.h"
#include "client/wait.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/im_expected_calls.h"
#include "support/tier_test.h"
#include "support/trace_names.h"
#include "support/wait_passes.h"
#include "support/window_names.h"

namespace AolAutomation {
namespace {

using FakeClient::SendIMReaction;
using Testing::CallRows;
using Testing::SameCalls;
using namespace Testing::Expect;
using namespace Testing::IMRows;

// The Send Instant Message window at the shared pace, the answer's texts a pass apart.
SendIMReaction Reaction(std::vector<std::string> signedOn, std::int32_t icons = 10) {
    SendIMReaction reaction = SendWindowReaction(std::move(signedOn), icons);
    // Each text of the answer stays past a wait's longest sleep (a quarter of a second): under Wine a new
    // text is not reported, so only the wait's own looks see it.
    reaction.answerStepSeconds = 0.4;
    return reaction;
}

// Delivery once, then the tenth icon clicked.
const CallRows kAsked = {
    DeliverPendingMessages(),
    SendMessageA("icon10", WM_LBUTTONDOWN, 0, 0, 0),
    SendMessageA("icon10", WM_LBUTTONUP, 0, 0, 0),
};

// A pass of the wait for the dialog that finds it with its "OK" button.
const CallRows kDialogFound = {
    DeliverPendingMessages(),
    FindWindowA("#32770", "America Online", "dialog"),
    FindWindowExA("dialog", "0", "Button", "OK", "ok"),
};

// A pass of the wait for the answer that reads `text` from the dialog's second "Static".
CallRows AnswerPass(const std::string& text) {
    const auto length = static_cast<std::int64_t>(text.size());
    return {
        DeliverPendingMessages(),
        FindWindowExA("dialog", "0", "Static", none, "static1"),
        FindWindowExA("dialog", "static1", "Static", none, "static2"),
        SendMessageA("static2", WM_GETTEXTLENGTH, 0, 0, length),
        SendMessageBufferA("static2", WM_GETTEXT, length + 1, text),
    };
}

// The answer taken: "OK" pressed with the space bar, the window closed.
const CallRows kDismissed = {
    SendMessageA("ok", WM_KEYDOWN, 32, 0, 0),
    SendMessageA("ok", WM_KEYUP, 32, 0, 0),
    PostMessageA("im", WM_CLOSE, 0, 0),
};

// The calls less the passes of the wait for the answer that read none of `shown` but a text too short to
// answer from. On real windows a text can change between its length and its read: the read then gives
// the old length's worth of the new text, and the wait rightly goes on.
CallRows WithoutTornReads(const CallRows& calls, const std::vector<std::string>& shown) {
    CallRows kept;
    for (std::size_t at = 0; at < calls.size();) {
        const bool answerPass = calls[at] == DeliverPendingMessages() && at + 4 < calls.size() &&
                                calls[at + 1] == FindWindowExA("dialog", "0", "Static", none, "static1");
        if (answerPass) {
            const CallRows pass(calls.begin() + static_cast<std::ptrdiff_t>(at),
                                calls.begin() + static_cast<std::ptrdiff_t>(at + 5));
            const bool known = std::any_of(shown.begin(), shown.end(),
                                           [&](const std::string& text) { return AnswerPass(text) == pass; });
            const bool tooShort = std::stoi(pass[3].result) < 16;
            if (!known && tooShort) {
                at += 5;
                continue;
            }
        }
        kept.push_back(calls[at++]);
    }
    return Testing::WithoutRepeatedPasses(kept);
}

class IMAvailabilityTest : public Testing::TierTest {
  protected:
    // Windows that never come cost this much of a test's time.
    void Prepare() override { SetWaitLimitSeconds(2.0); }
    CallRows PassesNamed() {
        return Testing::NameHexValues(Testing::WithoutRepeatedPasses(Calls()),
                                      SendWindowNames(10, {"dialog", "ok", "static1", "static2"}));
    }
    // Whether the client, let catch up, ends with neither the window nor a dialog open.
    bool NothingLeftOpen() {
        return WaitUntil([&] {
            Settle();
            return plain().FindWindowExA(Area(), 0, "AOL Child", "Send Instant Message") == 0 &&
                   plain().FindWindowA("#32770", "America Online") == 0;
        });
    }
    // Seconds on the window system's clock that `f` takes.
    double Seconds(const std::function<void()>& f) {
        const double start = plain().SecondsSinceMidnight();
        f();
        return plain().SecondsSinceMidnight() - start;
    }
};

TEST_F(IMAvailabilityTest, TheAnswerIsReadFromTheFirstTextOfSixteenCharactersOrMore) {
    struct Case {
        const char* what;
        std::vector<std::string> signedOn, refusing, first;
        bool available;
        std::vector<std::string> read;  // the texts the wait for the answer saw, in order
    };
    const std::string online = "Bob is online and able to receive Instant Messages.";
    const Case cases[] = {
        {"signed on", {"Bob"}, {}, {}, true, {"", online}},
        {"not signed on", {"Ann"}, {}, {}, false, {"", "Bob is not currently signed on."}},
        {"takes none", {"Bob"}, {"Bob"}, {}, false, {"", "Bob cannot currently receive Instant Messages."}},
        {"short texts first",
         {"Bob"},
         {},
         {"", "Checking...", "Fifteen chars.."},
         true,
         {"", "Checking...", "Fifteen chars..", online}},
        {"the phrase in other letter case",
         {"Bob"},
         {},
         {"wait", "Bob IS ONLINE AND ABLE TO RECEIVE IMs"},
         false,
         {"", "wait", "Bob IS ONLINE AND ABLE TO RECEIVE IMs"}},
        {"a first long text without it", {"Bob"}, {}, {"Sixteen chars..."}, false, {"", "Sixteen chars..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        SendIMReaction reaction = Reaction(c.signedOn);
        reaction.refusing = c.refusing;
        reaction.answerFirst = c.first;
        client().SetSendIMReaction(reaction);
        NameTree();

        EXPECT_EQ(CheckIMAvailable(u"Bob"), c.available);

        CallRows expected =
            Testing::Rows({AreaThenLink("Bob"), SendWindowBuilt(10, 10), kAsked, kDialogFound});
        for (const std::string& text : c.read)
            expected = Testing::Rows({expected, AnswerPass(text)});
        expected = Testing::Rows({expected, kDismissed});
        EXPECT_TRUE(SameCalls(expected, WithoutTornReads(PassesNamed(), c.read)));
        EXPECT_TRUE(NothingLeftOpen());
        EXPECT_TRUE(client().IMsSent().empty());
    }
}

TEST_F(IMAvailabilityTest, AWindowWithoutATenthIconIsWaitedForToTheLimitThenClosedWithNothingClicked) {
    // With five icons a chain of ten lookups that starts again after the last icon would end on the
    // fourth, which differs from the first three; no icon but a tenth is ever clicked.
    for (const int icons : {-1, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(icons < 0 ? "no window" : std::to_string(icons) + " icons");
        Fresh();
        if (icons >= 0) client().SetSendIMReaction(Reaction({"Bob"}, icons));
        NameTree();

        EXPECT_GE(Seconds([] { EXPECT_FALSE(CheckIMAvailable(u"Bob")); }), 2.0);

        const CallRows expected =
            icons < 0 ? Testing::Rows({AreaThenLink("Bob"), SendWindowPass(false, false, 0, 10)})
                      : Testing::Rows({AreaThenLink("Bob"),
                                       SendWindowBuilt(icons, 10),
                                       {PostMessageA("im", WM_CLOSE, 0, 0)}});
        EXPECT_TRUE(SameCalls(expected, PassesNamed()));
        EXPECT_TRUE(NothingLeftOpen());
    }
}

TEST_F(IMAvailabilityTest, AnAnswerThatNeverComesGivesFalseAndLeavesNothingOpen) {
    // The tenth icon of a bare window brings no dialog.
    std::vector<std::string> classes = {"RICHCNTL"};
    classes.insert(classes.end(), 10, "_AOL_Icon");
    client().OpenChild("Send Instant Message", classes);
    EXPECT_GE(Seconds([] { EXPECT_FALSE(CheckIMAvailable(u"Bob")); }), 2.0);
    const auto closes = Testing::RowsOf(Calls(), {"PostMessageA", "SendMessageA"});
    ASSERT_FALSE(closes.empty());
    EXPECT_EQ(closes.back().operation, "PostMessageA");
    EXPECT_EQ(std::vector<std::string>(closes.back().arguments.begin() + 1, closes.back().arguments.end()),
              (std::vector<std::string>{"WM_CLOSE", "0", "0"}));
    EXPECT_EQ(closes.back().result, "1");
    EXPECT_TRUE(NothingLeftOpen());

    // The dialog comes, but its answer stays empty.
    Fresh();
    SendIMReaction reaction = Reaction({"Bob"});
    reaction.answerStepSeconds = 1000;
    client().SetSendIMReaction(reaction);
    NameTree();

    // The window is ready some 1.2 seconds after the link; then the wait for the answer lasts the limit.
    EXPECT_GE(Seconds([] { EXPECT_FALSE(CheckIMAvailable(u"Bob")); }), 3.1);

    EXPECT_TRUE(SameCalls(Testing::Rows({AreaThenLink("Bob"), SendWindowBuilt(10, 10), kAsked, kDialogFound,
                                         AnswerPass(""), kDismissed}),
                          PassesNamed()));
    EXPECT_TRUE(NothingLeftOpen());
}

}  // namespace
}  // namespace AolAutomation
