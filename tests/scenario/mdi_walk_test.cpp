// The walk over the client's MDI children against a client that raises a window while the walk looks
// into it: the window looked for, further down, is still found, each routine walking on past the window it
// meets again.

#include <gtest/gtest.h>

#include <functional>

#include "automation/account/screen_name.h"
#include "automation/chat/chat_room.h"
#include "automation/im/im_window.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "support/call_rows.h"
#include "support/forwarding_window_system.h"
#include "support/tier_test.h"

namespace AolAutomation {
namespace {

// Raises `raised` above its siblings the first time the walk looks into it (a lookup among its children
// or a read of its caption), as a client that brings a window forward at that moment would.
class RaisingClient final : public Testing::ForwardingWindowSystem {
  public:
    RaisingClient(WindowSystem& inner, WindowSystem& plain, WindowHandle raised)
        : ForwardingWindowSystem(inner), plain_(&plain), raised_(raised) {}
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override {
        if (parent == raised_) Raise();
        return ForwardingWindowSystem::FindWindowExA(parent, after, className, caption);
    }
    std::int32_t GetWindowTextLengthA(WindowHandle window) override {
        if (window == raised_) Raise();
        return ForwardingWindowSystem::GetWindowTextLengthA(window);
    }

  private:
    void Raise() {
        if (done_) return;
        done_ = true;
        plain_->SetWindowPos(raised_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    WindowSystem* plain_;
    WindowHandle raised_;
    bool done_ = false;
};

class MdiWalkTest : public Testing::TierTest {};

TEST_F(MdiWalkTest, AWindowRaisedDuringTheWalkDoesNotHideTheOneBelow) {
    struct Case {
        const char* routine;
        // Opens the window the routine looks for; its handle.
        std::function<WindowHandle(FakeClient::Scenario&)> open;
        // Whether the routine found that window.
        std::function<bool(WindowHandle)> finds;
    };
    const Case cases[] = {
        {"FindChatRoom", [](FakeClient::Scenario& client) { return client.OpenRoom("Lobby", {"Ann"}); },
         [](WindowHandle target) { return FindChatRoom() == target; }},
        {"FindIMWindow", [](FakeClient::Scenario& client) { return client.OpenIM("Ann", ""); },
         [](WindowHandle target) { return FindIMWindow() == target; }},
        {"UserScreenName", [](FakeClient::Scenario& client) { return client.ShowWelcome("Idler"); },
         [](WindowHandle) { return UserScreenName() == u"Idler"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        Fresh();
        // Topmost first: A, B, C, then the window looked for.
        const WindowHandle target = c.open(client());
        const WindowHandle windowC = client().OpenChild("C", {"RICHCNTL", "_AOL_Icon"});
        const WindowHandle windowB = client().OpenChild("B", {"RICHCNTL", "_AOL_Icon"});
        const WindowHandle windowA = client().OpenChild("A", {"RICHCNTL", "_AOL_Icon"});
        trace().NameHandle(Area(), "area");
        trace().NameHandle(windowA, "A");
        trace().NameHandle(windowB, "B");
        trace().NameHandle(windowC, "C");
        trace().NameHandle(target, "T");
        RaisingClient raising(trace(), plain(), windowB);
        ScopedWindowSystem guard(raising);
        trace().Clear();

        EXPECT_TRUE(c.finds(target));

        // B, raised while it was looked into, comes before A: A is met again and the walk goes on past it.
        using namespace Testing::Expect;
        Testing::CallRows walk;
        for (const Testing::Call& call : Calls()) {
            if (call.operation == "FindWindowExA" && call.arguments[0] == "area") walk.push_back(call);
        }
        EXPECT_TRUE(Testing::SameCalls(
            {
                FindWindowExA("area", "0", "AOL Child", none, "A"),
                FindWindowExA("area", "A", "AOL Child", none, "B"),
                FindWindowExA("area", "B", "AOL Child", none, "A"),
                FindWindowExA("area", "A", "AOL Child", none, "C"),
                FindWindowExA("area", "C", "AOL Child", none, "T"),
            },
            walk));
    }
}

}  // namespace
}  // namespace AolAutomation
