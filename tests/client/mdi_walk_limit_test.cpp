// The walk over the client's MDI children ends at the library's wait limit when the client keeps giving
// it windows it has not seen, timed on the virtual clock.

#include <gtest/gtest.h>

#include "automation/chat/chat_room.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "support/forwarding_window_system.h"
#include "support/sim_tier.h"

namespace AolAutomation {
namespace {

// Opens a new child on top of the others each time a lookup finds one, and raises the found one above it:
// the next lookup after it always finds a window never seen before.
class GrowingClient final : public Testing::ForwardingWindowSystem {
  public:
    GrowingClient(WindowSystem& inner, WindowSystem& plain, FakeClient::Scenario& client, WindowHandle area)
        : ForwardingWindowSystem(inner), plain_(&plain), client_(&client), area_(area) {}
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override {
        const WindowHandle found = ForwardingWindowSystem::FindWindowExA(parent, after, className, caption);
        if (parent == area_ && found != 0) {
            ++found_;
            client_->OpenChild("More", {});
            plain_->SetWindowPos(found, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
        return found;
    }
    int Found() const { return found_; }

  private:
    WindowSystem* plain_;
    FakeClient::Scenario* client_;
    WindowHandle area_;
    int found_ = 0;
};

TEST(MdiWalkLimitTest, AClientThatKeepsOpeningChildrenIsWalkedUntilTheWaitLimit) {
    Testing::SimTier tier;
    FakeClient::Scenario& client = tier.Client();
    client.OpenRoom("Lobby", {"Ann"});
    client.OpenChild("First", {});
    WindowSystem& plain = tier.Plain();
    const WindowHandle area = plain.FindWindowExA(client.Frame(), 0, "MDIClient", std::nullopt);
    GrowingClient growing(tier.Trace(), plain, client, area);
    ScopedWindowSystem guard(growing);
    SetWaitLimitSeconds(0.002);
    const double start = plain.SecondsSinceMidnight();

    EXPECT_EQ(FindChatRoom(), 0u);

    const double took = plain.SecondsSinceMidnight() - start;
    EXPECT_GE(took, 0.002);
    EXPECT_LT(took, 0.0021);
    EXPECT_GT(growing.Found(), 3) << "fresh windows kept the walk going until the limit";
}

}  // namespace
}  // namespace AolAutomation
