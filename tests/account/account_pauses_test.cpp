// The pauses of the parental-controls check and of the mail preferences, on the virtual clock.

#include <gtest/gtest.h>

#include <cstdlib>

#include "automation/account/mail_preferences.h"
#include "automation/account/parental_controls.h"
#include "support/sim_tier.h"

namespace AolAutomation {
namespace {

// The time of day as last read before each call that starts with `prefix`: read as it is, or from the
// steady clock, which runs `dayMinusSteady` behind the time of day (no midnight comes in these tests).
std::vector<double> TimesOf(const std::vector<std::string>& calls, const std::string& prefix,
                            double dayMinusSteady) {
    std::vector<double> times;
    double now = 0;
    for (const std::string& call : calls) {
        if (call.rfind("SecondsSinceMidnight() = ", 0) == 0) now = std::strtod(call.c_str() + 25, nullptr);
        if (call.rfind("SteadySeconds() = ", 0) == 0)
            now = std::strtod(call.c_str() + 18, nullptr) + dayMinusSteady;
        if (call.rfind(prefix, 0) == 0) times.push_back(now);
    }
    return times;
}

TEST(AccountPausesTest, TheParentalControlsIconIsClickedOnceASecondAfterAPauseOfNoSeconds) {
    Testing::SimTier tier;
    tier.Model().SetParentalControlsReaction({.windowDelaySeconds = 0.25, .clicksNeeded = 4});
    tier.Desktop().Clock().SetClock(36000.0);
    const double dayMinusSteady = 36000.0 - tier.Desktop().Clock().SteadyNow();

    EXPECT_TRUE(CanSetParentalControls());

    const auto clicks = TimesOf(tier.Trace().Calls(), "PostMessageA(0x", dayMinusSteady);
    ASSERT_EQ(clicks.size(), 4u * 2 + 2);
    // The window comes at 36000.25 (the next step of the clock sees it): Pause(0) there returns at once, and
    // each pass's Pause(1) ends on the next second.
    EXPECT_NEAR(clicks[0], 36000.26, 0.011);
    EXPECT_NEAR(clicks[2], 36001.0, 0.011);
    EXPECT_NEAR(clicks[4], 36002.0, 0.011);
    EXPECT_NEAR(clicks[6], 36003.0, 0.011);
    // The modal's close once the fourth pass's pause is over.
    EXPECT_NEAR(clicks[8], 36004.0, 0.011);
}

TEST(AccountPausesTest, TheMailPreferencesPassesEndWithAPauseThatStillRunsOnceTheModalIsFound) {
    Testing::SimTier tier;
    tier.Model().SetPreferencesReaction({.labelSeconds = 0.1, .clicksNeeded = 3});
    tier.Desktop().Clock().SetClock(36000.0);
    const double dayMinusSteady = 36000.0 - tier.Desktop().Clock().SteadyNow();

    SetMailPreferences();

    const auto& calls = tier.Trace().Calls();
    const auto looks = TimesOf(calls, "FindWindowA(\"_AOL_Modal\", \"Mail Preferences\")", dayMinusSteady);
    const auto sets = TimesOf(calls, "SendMessageA(0x", dayMinusSteady);
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_NEAR(looks[1] - looks[0], 1.0, 0.5);
    EXPECT_NEAR(looks[2] - looks[1], 1.0, 0.02);
    // The third look found it; the boxes are set after that pass's pause.
    const auto firstSet = std::find_if(sets.begin(), sets.end(), [&](double t) { return t > looks[2]; });
    ASSERT_NE(firstSet, sets.end());
    EXPECT_NEAR(*firstSet - looks[2], 1.0, 0.02);
    EXPECT_EQ(tier.Model().MailPreferencesApplied().size(), 1u);
}

}  // namespace
}  // namespace AolAutomation
