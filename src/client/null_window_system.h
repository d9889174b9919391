#pragma once
// A desktop with no windows: every lookup finds nothing, every message is dropped.
// The clock still runs (the real one), so waits end at their limits.

#include "client/window_system.h"

namespace AolAutomation {

// The slot's window system when none is installed: no windows, menus or processes, the real clocks.
class NullWindowSystem : public WindowSystem {
  public:
    WindowHandle FindWindowA(MatchText, MatchText) override { return 0; }
    WindowHandle FindWindowExA(WindowHandle, WindowHandle, MatchText, MatchText) override { return 0; }
    std::int32_t GetWindowTextLengthA(WindowHandle) override { return 0; }
    std::int32_t GetWindowTextA(WindowHandle, std::span<char> buffer) override;
    std::int32_t GetClassNameA(WindowHandle, std::span<char> buffer) override {
        return GetWindowTextA(0, buffer);
    }
    bool IsWindowVisible(WindowHandle) override { return false; }
    std::uint32_t GetWindowThreadProcessId(WindowHandle, std::uint32_t* processId) override;
    std::int32_t SendMessageA(WindowHandle, std::uint32_t, std::uint32_t, std::int32_t) override { return 0; }
    std::int32_t SendMessageTextA(WindowHandle, std::uint32_t, std::uint32_t, const std::string&) override {
        return 0;
    }
    std::int32_t SendMessageBufferA(WindowHandle, std::uint32_t, std::uint32_t, std::span<char>) override {
        return 0;
    }
    bool PostMessageA(WindowHandle, std::uint32_t, std::uint32_t, std::int32_t) override { return false; }
    MenuHandle GetMenu(WindowHandle) override { return 0; }
    MenuHandle GetSubMenu(MenuHandle, std::int32_t) override { return 0; }
    std::int32_t GetMenuItemCount(MenuHandle) override { return -1; }
    std::uint32_t GetMenuItemID(MenuHandle, std::int32_t) override { return 0xFFFFFFFFu; }
    std::int32_t GetMenuStringA(MenuHandle, std::uint32_t, std::span<char>, std::uint32_t) override {
        return 0;
    }
    bool GetCursorPos(Point& point) override;
    bool SetCursorPos(std::int32_t, std::int32_t) override { return false; }
    std::int32_t GetSystemMetrics(std::int32_t) override { return 0; }
    std::int32_t ScreenDotsPerInch() override { return 96; }
    bool SetWindowPos(WindowHandle, WindowHandle, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                      std::uint32_t) override {
        return false;
    }
    bool ShowWindow(WindowHandle, std::int32_t) override { return false; }
    bool ReleaseCapture() override { return false; }
    ProcessHandle OpenProcess(std::uint32_t, bool, std::uint32_t) override { return 0; }
    bool ReadProcessMemory(ProcessHandle, std::uint32_t, std::span<std::uint8_t>,
                           std::uint32_t* bytesRead) override;
    bool CloseHandle(ProcessHandle) override { return false; }
    void DeliverPendingMessages() override {}
    // No message ever comes: sleeps the whole time.
    bool WaitForMessage(double seconds) override;
    // No window changes, so nothing to watch.
    void WatchWindowChanges() override {}
    void StopWatchingWindowChanges() override {}

    // The real clocks (real_clock.h).
    double SecondsSinceMidnight() override;
    double SteadySeconds() override;
};

}  // namespace AolAutomation
