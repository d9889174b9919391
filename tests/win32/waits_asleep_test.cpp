// The waits on the real window system sleep between their passes: a pause wakes for a message posted to
// this thread from another one and dispatches it inside the pause, and otherwise makes a handful of passes
// where it once made one a millisecond; a wait for a window that never comes looks again less and less
// often after its first second, four times a second at the end; from the first watch on, each change the
// client makes to its windows that the window system reports (under Wine only a window made), from another
// thread or another process, ends a sleep, reported inside one of this thread's sends or not, and none of
// this thread's own does. The bounds are wide: they tell a sleeping wait from a spinning one, and a sleep
// that a change ended from one that ran its time, not one machine's speed from another's.

#include "platform/win32/windows_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/backend.h"
#include "client/pause.h"
#include "client/tracing_window_system.h"
#include "client/wait.h"
#include "platform/win32/win32_window_system.h"
#include "win32/support/clients.h"
#include "win32/support/wine.h"

namespace AolAutomation {
namespace {

std::atomic<int> dispatched{0};

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) {
        ++dispatched;
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

std::size_t Deliveries(const TracingWindowSystem& trace) {
    return static_cast<std::size_t>(
        std::count(trace.Calls().begin(), trace.Calls().end(), std::string("DeliverPendingMessages()")));
}

class WaitsAsleepTest : public ::testing::Test {
  protected:
    WaitsAsleepTest() {
        WNDCLASSA kind{};
        kind.lpfnWndProc = CountingProc;
        kind.hInstance = ::GetModuleHandleA(nullptr);
        kind.lpszClassName = kClass;
        ::RegisterClassA(&kind);
        window =
            ::CreateWindowExA(0, kClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, kind.hInstance, nullptr);
        dispatched = 0;
    }
    ~WaitsAsleepTest() override { ::DestroyWindow(window); }

    static constexpr const char* kClass = "AolWaitsAsleepProbe";
    Win32::Win32WindowSystem win;
    TracingWindowSystem trace{win};
    ScopedWindowSystem guard{trace};
    HWND window = nullptr;
};

TEST_F(WaitsAsleepTest, APauseWakesForAMessageFromAnotherThreadAndOtherwiseSleeps) {
    ASSERT_NE(window, nullptr);
    std::thread poster([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::PostMessageA(window, WM_APP, 0, 0);
    });
    Pause(2);
    poster.join();

    EXPECT_EQ(dispatched.load(), 1) << "the message was dispatched inside the pause";
    // About three passes: up to the message, after it, and at the end. Spinning made hundreds.
    EXPECT_LE(Deliveries(trace), 20u);
    EXPECT_GE(Deliveries(trace), 1u);
}

TEST_F(WaitsAsleepTest, AWaitForAWindowThatNeverComesLooksAgainLessAndLessOften) {
    SetWaitLimitSeconds(2);
    const bool found = WaitUntil([] {
        DeliverMessages();
        return Win().FindWindowA("AolNeverMade", std::nullopt) != 0;
    });

    EXPECT_FALSE(found);
    // After 1, 2, 4, 8 ms, every 16 ms through the first second, then 32 ... 128 ms and every quarter of a
    // second: about seventy passes in the two seconds. A millisecond's spin made two thousand, the
    // hundredth's beat two hundred.
    EXPECT_LE(Deliveries(trace), 90u);
    EXPECT_GE(Deliveries(trace), 5u) << "it looked again before its limit";
}

// How long WaitForMessage slept, on the steady clock.
double SecondsAsleep(WindowSystem& win, double seconds) {
    const double start = win.SteadySeconds();
    win.WaitForMessage(seconds);
    return win.SteadySeconds() - start;
}

class WatchedChangesTest : public Testing::ClientTest {};

TEST_P(WatchedChangesTest, EachReportedChangeTheClientMakesEndsASleepOnceTheFirstWatchHasBegun) {
    WindowHandle child = 0;
    struct Change {
        const char* name;
        std::function<void()> make;
        bool reportedUnderWine;  // Wine 8 reports a window made, and nothing else
    };
    // Made and closed by the client; retitled, hidden and shown by this thread's calls, which the window
    // system carries out on the client's thread.
    const std::vector<Change> changes = {
        {"made", [&] { child = client().OpenChild("Watched", {"_AOL_Icon"}); }, true},
        {"retitled", [&] { win().SendMessageTextA(child, WM_SETTEXT, 0, "Watched again"); }, false},
        {"hidden", [&] { win().ShowWindow(child, SW_HIDE); }, false},
        {"shown", [&] { win().ShowWindow(child, SW_SHOW); }, false},
        {"closed", [&] { client().CloseWindow(child); }, false},
    };
    // Before the first watch, then within one, then after it: the hooks stay once made.
    for (const char* when : {"before the first watch", "watched", "after the watch"}) {
        const bool reported = std::string(when) != "before the first watch";
        if (std::string(when) == "watched") win().WatchWindowChanges();
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(when) + ", " + change.name);
            win().DeliverPendingMessages();  // nothing left over from before
            change.make();
            if (reported && (change.reportedUnderWine || !Testing::OnWine())) {
                EXPECT_LT(SecondsAsleep(win(), 10), 5) << "the change ended the sleep";
            } else {
                EXPECT_GE(SecondsAsleep(win(), 0.3), 0.25) << "nothing ended the sleep";
            }
        }
        if (std::string(when) == "watched") win().StopWatchingWindowChanges();
    }
}

TEST_P(WatchedChangesTest, AWatchedSleepRunsItsTimeWhenOnlyThisThreadChangesItsOwnWindows) {
    win().WatchWindowChanges();
    win().DeliverPendingMessages();
    HWND own = ::CreateWindowExA(0, "STATIC", "own", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(own, nullptr);
    ::SetWindowTextA(own, "own, retitled");
    ::DestroyWindow(own);
    EXPECT_GE(SecondsAsleep(win(), 0.3), 0.25);
    win().StopWatchingWindowChanges();
}

INSTANTIATE_TEST_SUITE_P(Clients, WatchedChangesTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
