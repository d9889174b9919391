// The terminal loop on the real clock: it paints what changed, then sleeps in the terminal until input
// comes, the next task is due or the picture would change by itself, and reads the terminal only when it
// woke for input. The terminal here never really sleeps, so no real time passes.

#include "platform/tui/terminal_loop.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "client/backend.h"
#include "platform/tui/idle_screen.h"
#include "platform/tui/room_picture.h"
#include "platform/tui/terminal_forms_engine.h"

namespace AolIdle::Tui {
namespace {

using AolAutomation::Sim::ClockMode;
using AolAutomation::Sim::SimWindowSystem;

// No room is open: the screen shows only the window.
class NoRoom final : public RoomPicture {
  public:
    bool Open() const override { return false; }
    std::u16string Name() const override { return {}; }
    std::vector<std::u16string> Members() const override { return {}; }
    const Scrollback& Lines() override { return lines_; }

  private:
    Scrollback lines_{1};
};

class SleepingTerminal final : public Terminal {
  public:
    int Width() const override { return 100; }
    int Height() const override { return 30; }
    std::vector<InputEvent> ReadInput() override {
        ++reads;
        return {};
    }
    void Paint(const Screen&) override { ++paints; }
    bool WaitForInput(double seconds) override {
        sleeps.push_back({seconds, paints});
        return inputComes;
    }

    struct Sleep {
        double seconds;
        int paintsBefore;
    };
    std::vector<Sleep> sleeps;
    int reads = 0, paints = 0;
    bool inputComes = false;
};

TEST(TerminalLoopOnTheRealClock, SleepsUntilTheNextTaskOrChangeAndReadsOnlyWhenInputCame) {
    SimWindowSystem desktop{ClockMode::Real};
    AolAutomation::ScopedWindowSystem scope{desktop};
    NoRoom room;
    TerminalFormsEngine engine{desktop};
    IdleScreen view{engine, room};
    SleepingTerminal terminal;
    std::optional<double> change;
    TerminalLoop loop{desktop, view, terminal, [&] { return change; }};

    desktop.DeliverPendingMessages();
    EXPECT_EQ(terminal.reads, 1) << "the first run";
    EXPECT_TRUE(terminal.sleeps.empty());

    desktop.Clock().ScheduleAfter(20, [] {});
    desktop.WaitForMessage(60);
    ASSERT_EQ(terminal.sleeps.size(), 1u);
    EXPECT_NEAR(terminal.sleeps[0].seconds, 20, 0.1) << "until the task";
    EXPECT_EQ(terminal.sleeps[0].paintsBefore, 2) << "painted just before sleeping";

    change = 0.4;
    desktop.WaitForMessage(60);
    ASSERT_EQ(terminal.sleeps.size(), 2u);
    EXPECT_DOUBLE_EQ(terminal.sleeps[1].seconds, 0.4) << "until the picture changes";
    desktop.WaitForMessage(0.1);
    ASSERT_EQ(terminal.sleeps.size(), 3u);
    EXPECT_DOUBLE_EQ(terminal.sleeps[2].seconds, 0.1) << "until the waiter's end";

    desktop.DeliverPendingMessages();
    EXPECT_EQ(terminal.reads, 1) << "no input came: the terminal is not read";

    terminal.inputComes = true;
    desktop.WaitForMessage(60);
    EXPECT_TRUE(desktop.HasPending()) << "input wakes the loop's run";
    desktop.WaitForMessage(60);
    EXPECT_EQ(terminal.sleeps.size(), 4u) << "with the run due, no more sleep";
    desktop.DeliverPendingMessages();
    EXPECT_EQ(terminal.reads, 2);
}

}  // namespace
}  // namespace AolIdle::Tui
