// The record as rows: each builder makes the row the tracing decorator records for its call, the row's
// line is the record's line, and a table that differs fails showing both sides.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/tracing_window_system.h"
#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"
#include "support/call_rows.h"

namespace AolAutomation {
namespace {

using namespace Testing::Expect;
using Testing::Call;

class CallRowsTest : public ::testing::Test {
  protected:
    CallRowsTest() : trace(desktop) {
        window = desktop.Windows().CreateWindow(Sim::Spec("Thing", "Town Square"));
        trace.NameHandle(window, "w");
    }
    Sim::SimWindowSystem desktop;
    TracingWindowSystem trace;
    WindowHandle window = 0;
};

TEST_F(CallRowsTest, EachBuilderMakesTheRowTheRecordHoldsAndItsLine) {
    // Texts with the record's separators in them: commas, quotes, parentheses, " = ".
    const std::string text = "a, \"b\" (c) = d\\";
    struct Case {
        const char* what;
        std::function<void()> call;
        Call expected;
        std::string line;
    };
    const Case cases[] = {
        {"a lookup by class and caption", [&] { trace.FindWindowA("Thing", "Town Square"); },
         FindWindowA("Thing", "Town Square", "w"), "FindWindowA(\"Thing\", \"Town Square\") = w"},
        {"a lookup of none", [&] { trace.FindWindowExA(window, 0, std::nullopt, std::nullopt); },
         FindWindowExA("w", "0", none, none, "0"), "FindWindowExA(w, 0, none, none) = 0"},
        {"a caption's length", [&] { trace.GetWindowTextLengthA(window); },
         GetWindowTextLengthA("w", "Town Square"), "GetWindowTextLengthA(w) = 11"},
        {"a caption read whole",
         [&] {
             std::string buffer(12, '\0');
             trace.GetWindowTextA(window, buffer);
         },
         GetWindowTextA("w", "Town Square"), "GetWindowTextA(w, 12) = 11 \"Town Square\""},
        {"a caption read short",
         [&] {
             std::string buffer(5, '\0');
             trace.GetWindowTextA(window, buffer);
         },
         GetWindowTextA("w", 5, "Town"), "GetWindowTextA(w, 5) = 4 \"Town\""},
        {"a text set", [&] { trace.SendMessageTextA(window, WM_SETTEXT, 0, text); },
         SendMessageTextA("w", WM_SETTEXT, 0, text, 1),
         "SendMessageA(w, WM_SETTEXT, 0, \"a, \\x22b\\x22 (c) = d\\x5C\") = 1"},
        {"a text read by message",
         [&] {
             std::string buffer(text.size() + 1, '\0');
             trace.SendMessageBufferA(window, WM_GETTEXT, static_cast<std::uint32_t>(buffer.size()), buffer);
         },
         SendMessageBufferA("w", WM_GETTEXT, static_cast<std::int64_t>(text.size()) + 1, text),
         "SendMessageA(w, WM_GETTEXT, 16, buffer[16]) = 15 \"a, \\x22b\\x22 (c) = d\\x5C\""},
        {"a key posted", [&] { trace.PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0); },
         PostMessageA("w", WM_KEYDOWN, VK_RETURN, 0), "PostMessageA(w, WM_KEYDOWN, 13, 0) = 1"},
        {"a delivery", [&] { trace.DeliverPendingMessages(); }, DeliverPendingMessages(),
         "DeliverPendingMessages()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace.Clear();
        c.call();
        ASSERT_EQ(trace.Rows().size(), 1u);
        EXPECT_TRUE(Testing::SameCalls({c.expected}, trace.Rows()));
        EXPECT_EQ(trace.Rows()[0].Line(), c.line);
        EXPECT_EQ(trace.Calls(), std::vector<std::string>{c.line});
    }
}

TEST_F(CallRowsTest, ClockRowsAreLeftOutAndDeliveriesKept) {
    trace.SteadySeconds();
    trace.DeliverPendingMessages();
    trace.WatchWindowChanges();
    trace.WaitForMessage(0.25);
    trace.SecondsSinceMidnight();
    trace.StopWatchingWindowChanges();
    trace.GetWindowTextLengthA(window);

    EXPECT_EQ(trace.Rows().size(), 7u);
    EXPECT_TRUE(Testing::SameCalls({DeliverPendingMessages(), GetWindowTextLengthA("w", "Town Square")},
                                   Testing::WithoutClockRows(trace.Rows())));
}

TEST_F(CallRowsTest, ATableThatDiffersFailsShowingBothSidesAndTheRowThatDiffers) {
    trace.FindWindowA("Thing", std::nullopt);
    trace.GetWindowTextLengthA(window);

    const auto result = Testing::SameCalls(
        {FindWindowA("Thing", none, "w"), GetWindowTextLengthA("w", "Town Squar")}, trace.Rows());

    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("    0 FindWindowA(\"Thing\", none) = w"), std::string::npos) << message;
    EXPECT_NE(message.find("*   1 GetWindowTextLengthA(w) = 10 "), std::string::npos) << message;
    EXPECT_NE(message.find(" | GetWindowTextLengthA(w) = 11\n"), std::string::npos) << message;
}

}  // namespace
}  // namespace AolAutomation
