// Closing the topmost instant-message window, and leaving everything alone when none is open.

#include <gtest/gtest.h>

#include "automation/im/im_close.h"
#include "automation/im/im_window.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/im_expected_calls.h"
#include "support/tier_test.h"
#include "support/trace_names.h"

namespace AolAutomation {
namespace {

using Testing::SameCalls;
using namespace Testing::Expect;
using Testing::IMRows::kArea;

class IMCloseTest : public Testing::TierTest {
  protected:
    // The MDI child captioned `caption`, looked up unrecorded; 0 once it has gone.
    WindowHandle Child(const char* caption) { return plain().FindWindowExA(Area(), 0, "AOL Child", caption); }
};

TEST_F(IMCloseTest, TheTopmostInstantMessageWindowGetsAPostedCloseAndGoesTheOthersStay) {
    const WindowHandle ann = client().OpenIM("Ann", "");
    client().IMArrives(ann, "hi from Ann");
    const WindowHandle bob = client().OpenIM("Bob", "");
    client().IMArrives(bob, "hello");
    // On top, so the walk passes a window that is not an instant message first.
    client().OpenChild("Send Instant Message", {"RICHCNTL"});
    NameTree();

    CloseIMWindow();

    const std::string send = kArea + ".AOL Child", im = kArea + ".AOL Child#2";
    EXPECT_TRUE(SameCalls(Testing::Rows({Testing::CaptionWalk({{send, "Send Instant Message"},
                                                               {im, "Instant Message From: Bob"}}),
                                         {PostMessageA(im, WM_CLOSE, 0, 0)}}),
                          Calls()));

    Settle();
    EXPECT_EQ(Child("Instant Message From: Bob"), 0u);
    EXPECT_EQ(client().IMConversation(bob), std::vector<std::string>{});
    EXPECT_EQ(FindIMWindow(), ann);
    EXPECT_EQ(client().IMConversation(ann), std::vector<std::string>{"Ann:\t hi from Ann"});
    EXPECT_NE(Child("Send Instant Message"), 0u);

    // Called again, it closes the next one down.
    CloseIMWindow();
    Settle();
    EXPECT_EQ(FindIMWindow(), 0u);
    EXPECT_NE(Child("Send Instant Message"), 0u);
}

TEST_F(IMCloseTest, WithNoInstantMessageOpenTheWalkRunsOutAndNothingIsPosted) {
    client().OpenRoom("Lobby", {"Ann"});
    client().OpenChild("Send Instant Message", {"RICHCNTL"});
    NameTree();

    CloseIMWindow();

    const std::string send = kArea + ".AOL Child", room = kArea + ".AOL Child#2";
    EXPECT_TRUE(
        SameCalls(Testing::Rows({Testing::CaptionWalk({{send, "Send Instant Message"}, {room, "Lobby"}}),
                                 {FindWindowExA(kArea, room, "AOL Child", none, "0")}}),
                  Calls()));

    Settle();
    EXPECT_NE(Child("Send Instant Message"), 0u);
    EXPECT_NE(Child("Lobby"), 0u);
}

}  // namespace
}  // namespace AolAutomation
