// A member's profile: asked for through the People icon's popup menu and the Get a Member's Profile
// window, answered by the Member Profile window or by the client's "America Online" dialog.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "automation/account/member_profile.h"
#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "support/call_rows.h"
#include "support/tier_test.h"
#include "support/trace_names.h"
#include "support/window_names.h"

namespace AolAutomation {
namespace {

using FakeClient::ProfileReaction;
using Answer = FakeClient::ProfileReaction::Answer;
using Testing::CallRows;
using Testing::SameCalls;
using namespace Testing::Expect;

class MemberProfileTest : public Testing::TierTest {
  protected:
    WindowHandle Child(const char* caption) { return plain().FindWindowExA(Area(), 0, "AOL Child", caption); }
    WindowHandle Dialog() { return plain().FindWindowA("#32770", "America Online"); }
    // A dismissed dialog goes on the client's next turn: lets the client take its turns until it has
    // (a few hundred at most).
    WindowHandle DialogOnceSettled() {
        for (int turn = 0; turn < 300 && Dialog() != 0; ++turn) {
            Settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Dialog();
    }
    // What the routine sent and posted after the popup menu's keys, reading the view's text left out: the
    // name, the click, the dialog's button, the closes.
    CallRows Acts(const std::vector<std::string>& names) {
        const CallRows calls = Calls();
        auto from = calls.begin();
        for (auto it = calls.begin(); it != calls.end(); ++it) {
            if (it->operation == "PostMessageA" && it->arguments[1] == "WM_KEYUP") from = it + 1;
        }
        CallRows acts;
        for (auto it = from; it != calls.end(); ++it) {
            const bool message = it->operation == "SendMessageA" || it->operation == "PostMessageA";
            if (message && !it->arguments[1].starts_with("WM_GETTEXT")) acts.push_back(*it);
        }
        return Testing::NameHexValues(acts, names);
    }
};

TEST_F(MemberProfileTest, TheProfileWindowsTextIsTheAnswerAndBothWindowsAreClosed) {
    const std::string profile =
        "Member Name: Bob\r\nLocation: Vienna, VA\r\nHobbies: chat, \xBB"
        "art\xAB";
    client().SetProfile("Bob", {Answer::Profile, {profile}, 0.3, 0.5});

    EXPECT_EQ(GetMemberProfile(u"Bob"), FromAnsi(profile));

    EXPECT_TRUE(SameCalls(
        {
            SendMessageTextA("nameBox", WM_SETTEXT, 0, "Bob", 1),
            SendMessageA("ask", WM_LBUTTONDOWN, 0, 0, 0),
            SendMessageA("ask", WM_LBUTTONUP, 0, 0, 0),
            PostMessageA("profile", WM_CLOSE, 0, 0),
            PostMessageA("request", WM_CLOSE, 0, 0),
        },
        Acts({"nameBox", "ask", "profile", "request"})));
    Settle();
    EXPECT_EQ(Child("Get a Member's Profile"), 0u);
    EXPECT_EQ(Child("Member Profile"), 0u);
}

TEST_F(MemberProfileTest, TheTextIsTheOneReadInThePassThatEndedTheWaitThoughTheViewFillsOnAfterwards) {
    client().SetProfile(
        "Ann", {Answer::Profile, {"Member Name: Ann", "Member Name: Ann\r\nHobbies: knitting"}, 0, 2.0});

    EXPECT_EQ(GetMemberProfile(u"Ann"), u"Member Name: Ann");
}

TEST_F(MemberProfileTest, TheClientsDialogIsDismissedWithTheSpaceBarAndTheAnswerIsNoProfile) {
    // A name the client knows no profile for.
    EXPECT_EQ(GetMemberProfile(u"Nobody"), u"< No Profile >");

    EXPECT_TRUE(SameCalls(
        {
            SendMessageTextA("nameBox", WM_SETTEXT, 0, "Nobody", 1),
            SendMessageA("ask", WM_LBUTTONDOWN, 0, 0, 0),
            SendMessageA("ask", WM_LBUTTONUP, 0, 0, 0),
            SendMessageA("ok", WM_KEYDOWN, 32, 0, 0),
            SendMessageA("ok", WM_KEYUP, 32, 0, 0),
            PostMessageA("request", WM_CLOSE, 0, 0),
        },
        Acts({"nameBox", "ask", "ok", "request"})));
    Settle();
    EXPECT_EQ(DialogOnceSettled(), 0u);
    EXPECT_EQ(Child("Get a Member's Profile"), 0u);
}

TEST_F(MemberProfileTest, WhenTheDialogAndTheProfileCameTogetherTheDialogWinsAndTheProfileStaysOpen) {
    client().SetProfile("Both", {Answer::Both, {"a profile after all"}, 0.3, 0.5});

    EXPECT_EQ(GetMemberProfile(u"Both"), u"< No Profile >");

    const auto acts = Acts({"nameBox", "ask", "ok", "request"});
    EXPECT_TRUE(
        SameCalls({PostMessageA("request", WM_CLOSE, 0, 0)}, Testing::RowsOf(acts, {"PostMessageA"})));
    Settle();
    EXPECT_NE(Child("Member Profile"), 0u);
    EXPECT_EQ(Child("Get a Member's Profile"), 0u);
    EXPECT_EQ(DialogOnceSettled(), 0u);
}

TEST_F(MemberProfileTest, TheNameAndTheProfileGoAsTheyAreWhateverTheirBytes) {
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte.push_back(static_cast<char>(b));
    const struct {
        const char* what;
        std::string name;
        std::string profile;
    } cases[] = {
        {"an empty name is entered as such", "", "the client's answer to nobody"},
        {"every byte but NUL, both ways", everyByte, everyByte},
        {"a long profile", "Long", std::string(20000, 'x') + "end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        client().SetProfile(c.name, {Answer::Profile, {c.profile}, 0, 0.5});

        EXPECT_EQ(GetMemberProfile(FromAnsi(c.name)), FromAnsi(c.profile));

        const CallRows acts = Acts({"nameBox"});
        ASSERT_FALSE(acts.empty());
        EXPECT_TRUE(SameCalls({SendMessageTextA("nameBox", WM_SETTEXT, 0, c.name, 1)}, {acts.front()}));
    }
}

TEST_F(MemberProfileTest, AClientThatNeverAnswersGivesTheEmptyTextAtTheLimitAndTheRequestIsClosed) {
    SetWaitLimitSeconds(1);
    client().SetProfile("Silent", {Answer::Nothing, {}, 0, 0.5});

    EXPECT_EQ(GetMemberProfile(u"Silent"), u"");

    const auto acts = Acts({"nameBox", "ask", "request"});
    ASSERT_FALSE(acts.empty());
    EXPECT_TRUE(SameCalls({PostMessageA("request", WM_CLOSE, 0, 0)}, {acts.back()}));
    EXPECT_TRUE(std::none_of(acts.begin(), acts.end(), [](const Testing::Call& act) {
        return act.arguments[1].starts_with("WM_KEY");
    }));
    Settle();
    EXPECT_EQ(Child("Get a Member's Profile"), 0u);
}

}  // namespace
}  // namespace AolAutomation
