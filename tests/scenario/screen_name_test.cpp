// The signed-on screen name, cut out of the Welcome window's caption.

#include <gtest/gtest.h>

#include "automation/account/screen_name.h"
#include "support/expect_sequence.h"
#include "support/expected_calls.h"
#include "support/tier_test.h"

namespace AolAutomation {
namespace {

using Testing::SameSequence;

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
    trace().SetRecordClockAndDelivery(false);
    NameTree();

    EXPECT_EQ(UserScreenName(), u"Newer");

    const std::string area = "frame.MDIClient";
    EXPECT_TRUE(SameSequence(Testing::CaptionWalk({{area + ".AOL Child", "Welcome to the lobby"},
                                                   {area + ".AOL Child#2", "Welcome, Newer!"}}),
                             trace().Calls()));
}

TEST_F(UserScreenNameTest, WithoutAWelcomeAmongTheChildrenTheWalkRunsOutAndGivesNothing) {
    EXPECT_EQ(UserScreenName(), u"");

    const WindowHandle room = client().OpenRoom("Welcome", {});
    client().OpenChild("Goodbye, Bob!", {});
    trace().NameHandle(room, "room");
    trace().SetRecordClockAndDelivery(false);
    trace().Clear();

    EXPECT_EQ(UserScreenName(), u"");
    const std::vector<std::string> calls = trace().Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.back().ends_with(", room, \"AOL Child\", none) = 0")) << calls.back();
}

}  // namespace
}  // namespace AolAutomation
