// The signed-on screen name, cut out of the Welcome window's caption.

#include <gtest/gtest.h>

#include "automation/account/screen_name.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/tier_test.h"

namespace AolAutomation {
namespace {

using Testing::SameCalls;

class UserScreenNameTest : public Testing::TierTest {};

TEST_F(UserScreenNameTest, TheNameIsWhatLiesBetweenTheGreetingAndTheFirstBang) {
    struct Case {
        std::string caption;
        std::u16string name;
    };
    const Case cases[] = {
        {"Welcome, Bob!", u"Bob"},
        {"Welcome, !", u""},
        {"Welcome, Bob! Extra!", u"Bob"},
        {"Welcome, Mr Big Shot!", u"Mr Big Shot"},
        {"Welcome, Jos\xE9!", u"Jos\u00E9"},
        // Not the Welcome window: the greeting must open the caption exactly.
        {"welcome, Bob!", u""},
        {" Welcome, Bob!", u""},
        {"Welcome,Bob!", u""},
        {"Welcome Bob!", u""},
        // The Welcome window, but with no "!" it names nobody.
        {"Welcome, Bob", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Fresh();
        client().OpenChild(c.caption, {});
        EXPECT_EQ(UserScreenName(), c.name);
    }
}

TEST_F(UserScreenNameTest, WalksTheChildrenTopmostFirstAndTheTopmostWelcomeWins) {
    client().ShowWelcome("Older");
    client().ShowWelcome("Newer");
    client().OpenChild("Welcome to the lobby", {});
    NameTree();

    EXPECT_EQ(UserScreenName(), u"Newer");

    const std::string area = "frame.MDIClient";
    EXPECT_TRUE(SameCalls(Testing::CaptionWalk({{area + ".AOL Child", "Welcome to the lobby"},
                                                {area + ".AOL Child#2", "Welcome, Newer!"}}),
                          Calls()));
}

TEST_F(UserScreenNameTest, WithoutAWelcomeAmongTheChildrenTheWalkRunsOutAndGivesNothing) {
    EXPECT_EQ(UserScreenName(), u"");

    const WindowHandle room = client().OpenRoom("Welcome", {});
    client().OpenChild("Goodbye, Bob!", {});
    trace().NameHandle(room, "room");
    trace().NameHandle(Area(), "frame.MDIClient");
    trace().Clear();

    EXPECT_EQ(UserScreenName(), u"");
    const Testing::CallRows calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), Testing::Expect::FindWindowExA("frame.MDIClient", "room", "AOL Child",
                                                           Testing::Expect::none, "0"))
        << calls.back().Line();
}

}  // namespace
}  // namespace AolAutomation
