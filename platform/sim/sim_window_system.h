#pragma once
// A simulated desktop: windows with classes, captions, owners and sibling order; sent and posted messages;
// a virtual clock (or the real one); menus; the cursor and screen; other processes' memory. It behaves like
// the Windows window system in everything the library relies on, and makes every behaviour testable.

#include <cstdint>

#include "client/window_system.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_menus.h"
#include "platform/sim/sim_popup_menus.h"
#include "platform/sim/sim_process_memory.h"
#include "platform/sim/sim_screen.h"
#include "platform/sim/sim_window_system_types.h"
#include "platform/sim/sim_windows.h"

namespace AolAutomation::Sim {

// The simulated desktop as a window system: the seam's calls, each answered by the part that holds what it
// reads or changes, and the message loop, which takes the clock's tasks and the windows' messages in turn.
// Its parts, each with its own state, are handed out for a test to build a desktop, move its time and look
// inside it: the windows and their messages, the clocks and tasks, the processes' memory, the menus, the
// popup menus (made of the windows, the tasks and the menus) and the screen. Window procedures get the
// whole desktop.
//
// The loop: on the real clock, a wait for a message sleeps until a message is posted, a task comes due,
// the idle wait returns, or its time is up; while window changes are watched, a window of a process other
// than the program's made, destroyed, shown, hidden or retitled since the last delivery or wait ends the
// next wait at once (once per change, a delivery hands them all over). The other processes go on while
// the program waits without delivering, as their own threads would: at each wait for a message with no
// delivery since the last one, the messages posted to their windows are delivered and their tasks that
// are due run (see SimClock::ScheduleAfterFor).
class SimWindowSystem final : public WindowSystem {
  public:
    // An empty desktop (no windows, a 1024 x 768 screen, the cursor at 0, 0) on the given clocks.
    explicit SimWindowSystem(ClockMode mode = ClockMode::Virtual);
    ~SimWindowSystem() override;  // its windows, menus, tasks and mapped memory go with it
    SimWindowSystem(const SimWindowSystem&) = delete;
    SimWindowSystem& operator=(const SimWindowSystem&) = delete;

    // The parts.
    SimWindows& Windows() { return windows_; }
    const SimWindows& Windows() const { return windows_; }
    SimClock& Clock() { return clock_; }
    const SimClock& Clock() const { return clock_; }
    SimProcessMemory& Memory() { return memory_; }
    const SimProcessMemory& Memory() const { return memory_; }
    SimMenus& Menus() { return menus_; }
    const SimMenus& Menus() const { return menus_; }
    SimPopupMenus& PopupMenus() { return popupMenus_; }
    SimScreen& Screen() { return screen_; }
    const SimScreen& Screen() const { return screen_; }

    // Names a scheduled task (Sim::TaskId); ids are never reused.
    using TaskId = Sim::TaskId;

    // The loop across the parts.
    // Whether a posted message or a due task waits.
    bool HasPending() const;
    // Runs the desktop for `seconds` as an idle program's message loop would: delivers, and jumps to the
    // next task when nothing is pending.
    void RunFor(double seconds);

    // The window-system seam.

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
    std::int32_t ScreenDotsPerInch() override { return 96; }
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                      std::int32_t cx, std::int32_t cy, std::uint32_t flags) override;
    bool ShowWindow(WindowHandle window, std::int32_t command) override;
    bool ReleaseCapture() override { return true; }
    ProcessHandle OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) override;
    bool ReadProcessMemory(ProcessHandle process, std::uint32_t address, std::span<std::uint8_t> buffer,
                           std::uint32_t* bytesRead) override;
    bool CloseHandle(ProcessHandle handle) override;
    void DeliverPendingMessages() override;
    bool WaitForMessage(double seconds) override;
    void WatchWindowChanges() override;
    void StopWatchingWindowChanges() override;
    double SecondsSinceMidnight() override;
    double SteadySeconds() override;

  private:
    // What the other processes do while the program's thread delivers nothing.
    void RunOtherProcesses();

    // Declared in the order they are made; they go in the other order, the windows last.
    SimWindows windows_;
    SimClock clock_;
    SimProcessMemory memory_;
    SimMenus menus_;
    SimPopupMenus popupMenus_;
    SimScreen screen_;
};

}  // namespace AolAutomation::Sim
