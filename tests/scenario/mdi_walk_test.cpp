// The walk over the client's MDI children against a client that reorders them as they are found: each
// routine built on it stops at the first child it meets again, and finds nothing.

#include <gtest/gtest.h>

#include <functional>

#include "automation/account/screen_name.h"
#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "support/expect_sequence.h"
#include "support/expected_calls.h"
#include "support/forwarding_window_system.h"
#include "support/tier.h"
#include "support/window_names.h"

namespace AolAutomation {
namespace {

// Brings every child of `area` that a lookup finds to the top of its siblings, as a client that raises
// a window whenever it is looked at would; the next lookup after it then finds the one that was on top.
class RaisingClient final : public Testing::ForwardingWindowSystem {
  public:
    RaisingClient(WindowSystem& inner, WindowSystem& plain, WindowHandle area)
        : ForwardingWindowSystem(inner), plain_(&plain), area_(area) {}
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override {
        const WindowHandle found = ForwardingWindowSystem::FindWindowExA(parent, after, className, caption);
        if (parent == area_ && found != 0)
            plain_->SetWindowPos(found, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return found;
    }

  private:
    WindowSystem* plain_;
    WindowHandle area_;
};

TEST(MdiWalkTest, AClientThatRaisesEachChildItIsFoundIsWalkedOnceAndGivesNothing) {
    struct Case {
        const char* routine;
        std::function<bool()> findsNothing;
        // The lookups that test one candidate named `c`.
        std::function<std::vector<std::string>(const std::string& c)> test;
    };
    const Case cases[] = {
        {"FindChatRoom", [] { return FindChatRoom() == 0; },
         [](const std::string& c) {
             return std::vector<std::string>{
                 "FindWindowExA(" + c + ", 0, \"RICHCNTL\", none) = " + c + ".RICHCNTL",
                 "FindWindowExA(" + c + ", 0, \"_AOL_Listbox\", none) = 0",
                 "FindWindowExA(" + c + ", 0, \"_AOL_Icon\", none) = " + c + "._AOL_Icon",
                 "FindWindowExA(" + c + ", 0, \"_AOL_Static\", none) = " + c + "._AOL_Static",
             };
         }},
        {"FindMemberWindow", [] { return FindMemberWindow() == 0; },
         [](const std::string& c) {
             return std::vector<std::string>{
                 "FindWindowExA(" + c + ", 0, \"_AOL_Checkbox\", none) = 0",
                 "FindWindowExA(" + c + ", 0, \"_AOL_Static\", none) = " + c + "._AOL_Static",
                 "FindWindowExA(" + c + ", 0, \"_AOL_Glyph\", none) = 0",
                 "FindWindowExA(" + c + ", 0, \"_AOL_Icon\", none) = " + c + "._AOL_Icon",
                 "FindWindowExA(" + c + ", " + c + "._AOL_Icon, \"_AOL_Icon\", none) = 0",
             };
         }},
        {"UserScreenName", [] { return UserScreenName().empty(); },
         [](const std::string& c) {
             return std::vector<std::string>{
                 "GetWindowTextLengthA(" + c + ") = 1",
                 "GetWindowTextA(" + c + ", 2) = 1 \"" + c + "\"",
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        auto tier = Testing::MakeTier();
        FakeClient::Scenario& client = tier->Client();
        // What each routine would find lies below two windows that are none of them.
        client.ShowWelcome("Idler");
        client.OpenRoom("Lobby", {"Ann"});
        const WindowHandle b = client.OpenChild("B", {"RICHCNTL", "RICHCNTL", "_AOL_Icon", "_AOL_Static"});
        const WindowHandle a = client.OpenChild("A", {"RICHCNTL", "RICHCNTL", "_AOL_Icon", "_AOL_Static"});
        WindowSystem& plain = tier->Plain();
        const WindowHandle area = plain.FindWindowExA(client.Frame(), 0, "MDIClient", std::nullopt);
        TracingWindowSystem& trace = tier->Trace();
        trace.NameHandle(client.Frame(), "frame");
        trace.NameHandle(area, "area");
        Testing::NameWindowTree(trace, a, "A", plain);
        Testing::NameWindowTree(trace, b, "B", plain);
        trace.SetRecordClockAndDelivery(false);
        RaisingClient raising(trace, plain, area);
        ScopedWindowSystem guard(raising);
        trace.Clear();

        EXPECT_TRUE(c.findsNothing());

        const std::vector<std::string> expected = Testing::Rows({
            {"FindWindowA(\"AOL Frame25\", none) = frame",
             "FindWindowExA(frame, 0, \"MDIClient\", none) = area",
             "FindWindowExA(area, 0, \"AOL Child\", none) = A"},
            c.test("A"),
            {"FindWindowExA(area, A, \"AOL Child\", none) = B"},
            c.test("B"),
            // B was raised above A: after B comes A again, and the walk ends.
            {"FindWindowExA(area, B, \"AOL Child\", none) = A"},
        });
        EXPECT_TRUE(Testing::SameSequence(expected, trace.Calls()));
    }
}

}  // namespace
}  // namespace AolAutomation
