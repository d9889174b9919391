// A send that gives up waiting for its receiver, as the trace shows it: the primitives' lines end with
// " timed out" for the sends that gave up and only those, and the count passes through every decorator.

#include <gtest/gtest.h>

#include <functional>

#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "platform/sim/sim_window_system.h"
#include "support/expect_sequence.h"
#include "support/forwarding_window_system.h"

namespace AolAutomation {
namespace {

// A window system whose sends to one window give up (answer 0, counted), as a real one's do when that
// window's program hangs; every other window answers as the simulated desktop does.
class OneWindowHangs final : public Testing::ForwardingWindowSystem {
  public:
    OneWindowHangs(WindowSystem& inner, WindowHandle hung) : ForwardingWindowSystem(inner), hung_(hung) {}
    std::int32_t SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) override {
        return window == hung_ ? GiveUp()
                               : ForwardingWindowSystem::SendMessageA(window, message, wParam, lParam);
    }
    std::int32_t SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                  const std::string& text) override {
        return window == hung_ ? GiveUp()
                               : ForwardingWindowSystem::SendMessageTextA(window, message, wParam, text);
    }
    std::int32_t SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                    std::span<char> buffer) override {
        return window == hung_ ? GiveUp()
                               : ForwardingWindowSystem::SendMessageBufferA(window, message, wParam, buffer);
    }
    std::uint64_t SendsTimedOut() override { return gaveUp_; }

  private:
    std::int32_t GiveUp() {
        ++gaveUp_;
        return 0;
    }
    WindowHandle hung_;
    std::uint64_t gaveUp_ = 0;
};

TEST(TimedOutSendsTest, TheTraceMarksEachSendThatGaveUpAndNoOther) {
    Sim::SimWindowSystem desktop;
    const WindowHandle hung = desktop.Windows().CreateWindow(Sim::Spec("Thing", "Hung"));
    const WindowHandle alive = desktop.Windows().CreateWindow(Sim::Spec("Thing", "Alive"));
    OneWindowHangs hangs(desktop, hung);
    TracingWindowSystem trace(hangs);
    trace.SetRecordClockAndDelivery(false);
    trace.NameHandle(hung, "hung");
    trace.NameHandle(alive, "alive");
    const ScopedWindowSystem installed(trace);
    const struct {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> calls;
    } cases[] = {
        {"SetText", [&] { SetText(hung, u"x"); }, {"SendMessageA(hung, WM_SETTEXT, 0, \"x\") = 0 timed out"}},
        {"ClickWin",
         [&] { ClickWin(hung); },
         {"SendMessageA(hung, WM_LBUTTONDOWN, 0, 0) = 0 timed out",
          "SendMessageA(hung, WM_LBUTTONUP, 0, 0) = 0 timed out"}},
        {"GetText",
         [&] { GetText(hung); },
         {"SendMessageA(hung, WM_GETTEXTLENGTH, 0, 0) = 0 timed out",
          "SendMessageA(hung, WM_GETTEXT, 1, buffer[1]) = 0 \"\" timed out"}},
        {"a window that answers",
         [&] { SetText(alive, u"y"); },
         {"SendMessageA(alive, WM_SETTEXT, 0, \"y\") = 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        trace.Clear();
        const std::uint64_t before = Win().SendsTimedOut();
        c.run();
        EXPECT_TRUE(Testing::SameSequence(c.calls, trace.Calls()));
        EXPECT_EQ(Win().SendsTimedOut() - before,
                  static_cast<std::uint64_t>(
                      std::count_if(c.calls.begin(), c.calls.end(),
                                    [](const std::string& line) { return line.ends_with(" timed out"); })));
    }
}

}  // namespace
}  // namespace AolAutomation
