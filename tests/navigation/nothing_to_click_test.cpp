// Routines whose first window is missing (no client at all, or a toolbar without the icon they press) end
// at once with their empty result: they click nothing and wait for nothing their click would have opened.

#include <gtest/gtest.h>

#include <functional>

#include "automation/account/mail_preferences.h"
#include "automation/account/member_profile.h"
#include "automation/account/parental_controls.h"
#include "automation/im/im_availability.h"
#include "automation/im/send_im.h"
#include "automation/mail/screen_name_check.h"
#include "automation/mail/send_mail.h"
#include "automation/navigation/toolbar_menu.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "support/expect_sequence.h"
#include "support/sim_tier.h"

namespace AolAutomation {
namespace {

struct Case {
    const char* routine;
    std::function<bool()> run;  // whether it gave its empty result
};

bool Done(const std::function<void()>& f) {
    f();
    return true;
}

void ExpectEndsAtOnceTouchingNothing(Sim::SimWindowSystem& desktop, TracingWindowSystem& trace,
                                     const Case& c) {
    SCOPED_TRACE(c.routine);
    SetWaitLimitSeconds(5);
    trace.Clear();
    const double start = desktop.Clock().Now();

    EXPECT_TRUE(c.run());

    EXPECT_LT(desktop.Clock().Now() - start, 0.001);
    EXPECT_EQ(Testing::CallsStartingWith(trace.Calls(), {"PostMessageA", "SetCursorPos", "WaitForMessage",
                                                         "DeliverPendingMessages", "SendMessageA"}),
              std::vector<std::string>{});
}

TEST(NothingToClickTest, WithoutTheClientEveryRoutineThatWaitsForItsWindowEndsAtOnce) {
    const Case cases[] = {
        {"PickToolbarMenu",
         [] {
             return !PickToolbarMenu(10, {VK_UP, VK_UP, VK_RETURN});
         }},
        {"GetMemberProfile", [] { return GetMemberProfile(u"Bob").empty(); }},
        {"SetMailPreferences", [] { return Done(SetMailPreferences); }},
        {"CanSetParentalControls", [] { return !CanSetParentalControls(); }},
        {"SendIM", [] { return Done([] { SendIM(u"Bob", u"hi"); }); }},
        {"CheckIMAvailable", [] { return !CheckIMAvailable(u"Bob"); }},
        {"SendMail", [] { return Done([] { SendMail(u"Bob", u"s", u"b"); }); }},
        {"ScreenNameExists", [] { return !ScreenNameExists(u"Bob"); }},
    };
    for (const Case& c : cases) {
        Sim::SimWindowSystem desktop;
        TracingWindowSystem trace(desktop);
        ScopedWindowSystem guard(trace);
        ExpectEndsAtOnceTouchingNothing(desktop, trace, c);
    }
}

TEST(NothingToClickTest, AToolbarWithoutTheIconEndsTheRoutinesThatPressItAtOnce) {
    const Case cases[] = {
        {"GetMemberProfile", [] { return GetMemberProfile(u"Bob").empty(); }},
        {"SetMailPreferences", [] { return Done(SetMailPreferences); }},
        {"SendMail", [] { return Done([] { SendMail(u"Bob", u"s", u"b"); }); }},
        {"ScreenNameExists", [] { return !ScreenNameExists(u"Bob"); }},
    };
    for (const Case& c : cases) {
        Testing::SimTier tier;
        // The toolbar keeps its first icon only: the 2nd (Write Mail), 6th and 10th are gone.
        const WindowHandle outer =
            tier.Plain().FindWindowExA(tier.Client().Frame(), 0, "AOL Toolbar", std::nullopt);
        const WindowHandle toolbar = tier.Plain().FindWindowExA(outer, 0, "_AOL_Toolbar", std::nullopt);
        const WindowHandle first = tier.Plain().FindWindowExA(toolbar, 0, "_AOL_Icon", std::nullopt);
        while (const WindowHandle next =
                   tier.Plain().FindWindowExA(toolbar, first, "_AOL_Icon", std::nullopt))
            tier.Desktop().Windows().DestroyWindow(next);
        ExpectEndsAtOnceTouchingNothing(tier.Desktop(), tier.Trace(), c);
    }
}

}  // namespace
}  // namespace AolAutomation
