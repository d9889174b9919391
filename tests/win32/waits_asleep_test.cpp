// The waits on the real window system sleep between their passes: a pause wakes for a message posted to
// this thread from another one and dispatches it inside the pause, and otherwise makes a handful of passes
// where it once made one a millisecond; a wait for a window that never comes looks again about every
// hundredth of a second until its limit. The bounds on the passes are wide: they tell a sleeping wait
// from a spinning one, not one machine's speed from another's.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "client/backend.h"
#include "client/pause.h"
#include "client/tracing_window_system.h"
#include "client/wait.h"
#include "platform/win32/win32_window_system.h"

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

TEST_F(WaitsAsleepTest, AWaitForAWindowLooksAgainAboutEveryHundredthOfASecond) {
    SetWaitLimitSeconds(0.5);
    const bool found = WaitUntil([] {
        DeliverMessages();
        return Win().FindWindowA("AolNeverMade", std::nullopt) != 0;
    });

    EXPECT_FALSE(found);
    // Fifty passes at a hundredth of a second each; a millisecond's spin made five hundred.
    EXPECT_LE(Deliveries(trace), 120u);
    EXPECT_GE(Deliveries(trace), 5u) << "it looked again before its limit";
}

}  // namespace
}  // namespace AolAutomation
