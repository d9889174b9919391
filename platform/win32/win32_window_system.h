#pragma once
// The real window system: user32, kernel32 and gdi32 reached by name at run time.
// Two guards keep the real calls inside what the library relies on: a child lookup under a 0 parent finds
// nothing without asking (the real call would search every program's top-level windows), and a message to
// handle 0 is neither sent nor posted (a real post to 0 lands in this program's own queue).
// The client is another process: a send gives up on a hung receiver after the library's wait limit (and
// is counted), every buffer handed to another window has room to spare, a read of memory that is not
// committed and readable fails, and a failed memory read leaves the buffer alone.

#include <memory>

#include "client/window_system.h"

namespace AolAutomation::Win32 {

class Win32WindowSystem final : public WindowSystem {
  public:
    Win32WindowSystem();
    ~Win32WindowSystem() override;
    Win32WindowSystem(const Win32WindowSystem&) = delete;
    Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;

    // Whether every function was found in the system's libraries.
    bool Complete() const;

    WindowHandle FindWindowA(MatchText className, MatchText caption) override;
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override;
    std::int32_t GetWindowTextLengthA(WindowHandle window) override;
    std::int32_t GetWindowTextA(WindowHandle window, std::span<char> buffer) override;
    std::int32_t GetClassNameA(WindowHandle window, std::span<char> buffer) override;
    bool IsWindowVisible(WindowHandle window) override;
    std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) override;
    std::int32_t SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) override;
    std::int32_t SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                  const std::string& text) override;
    std::int32_t SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                    std::span<char> buffer) override;
    bool PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                      std::int32_t lParam) override;
    MenuHandle GetMenu(WindowHandle window) override;
    MenuHandle GetSubMenu(MenuHandle menu, std::int32_t position) override;
    std::int32_t GetMenuItemCount(MenuHandle menu) override;
    std::uint32_t GetMenuItemID(MenuHandle menu, std::int32_t position) override;
    std::int32_t GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                std::uint32_t flags) override;
    bool GetCursorPos(Point& point) override;
    bool SetCursorPos(std::int32_t x, std::int32_t y) override;
    std::int32_t GetSystemMetrics(std::int32_t index) override;
    std::int32_t ScreenDotsPerInch() override;
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                      std::int32_t cx, std::int32_t cy, std::uint32_t flags) override;
    bool ShowWindow(WindowHandle window, std::int32_t command) override;
    bool ReleaseCapture() override;
    ProcessHandle OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) override;
    bool ReadProcessMemory(ProcessHandle process, std::uint32_t address, std::span<std::uint8_t> buffer,
                           std::uint32_t* bytesRead) override;
    bool CloseHandle(ProcessHandle handle) override;
    std::uint64_t SendsTimedOut() override;
    void DeliverPendingMessages() override;
    // MsgWaitForMultipleObjectsEx on this thread's queue alone.
    bool WaitForMessage(double seconds) override;
    // An out-of-context WinEvent hook on every process's windows (this thread's left out), whose reports
    // come to this thread's queue and so end a MsgWaitForMultipleObjectsEx; one run inside a send of this
    // thread leaves an empty thread message (WM_NULL) for the next sleep. Made by the first watch and kept
    // until the backend goes, so after the first wait changes also end a Pause or the program's own loop.
    void WatchWindowChanges() override;
    void StopWatchingWindowChanges() override;
    double SecondsSinceMidnight() override;
    // QueryPerformanceCounter.
    double SteadySeconds() override;

  private:
    struct Api;
    std::unique_ptr<Api> api_;
};

}  // namespace AolAutomation::Win32
