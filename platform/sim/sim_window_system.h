#pragma once
// A simulated desktop: windows with classes, captions, owners and sibling order; sent and posted messages;
// a virtual clock (or the real one); menus; the cursor and screen; other processes' memory. It behaves like
// the Windows window system in everything the library relies on, and makes every behaviour testable.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/window_system.h"
#include "platform/sim/sim_window_system_types.h"

namespace AolAutomation::Sim {

class SimWindows;
class SimClock;
class SimProcessMemory;
class SimMenus;
class SimScreen;

// The simulated desktop as a window system: the seam's calls on its windows, menus, clocks and memory,
// and what a test needs besides to build a desktop, move its time and look inside it. It is put together
// from parts, each with its own state: the windows and their messages, the clocks and tasks, the processes'
// memory, the menus, and the screen; popup menus are made of its windows and tasks.
class SimWindowSystem final : public WindowSystem {
  public:
    // An empty desktop (no windows, a 1024 x 768 screen, the cursor at 0, 0) on the given clocks.
    explicit SimWindowSystem(ClockMode mode = ClockMode::Virtual);
    ~SimWindowSystem() override;  // its windows, menus, tasks and mapped memory go with it

    // Windows. A new top-level window goes on top of the others that are not topmost; a new child goes
    // below its siblings, as the window system does, so children are found in the order they were made.
    // Returns the new window, or 0 when the parent given is no window.
    WindowHandle CreateWindow(const WindowSpec& spec);
    void DestroyWindow(WindowHandle window);  // and its children
    // Whether the handle names a window that exists now.
    bool IsWindow(WindowHandle window) const;
    // Gives the window a procedure of its own; without one it answers as DefaultWindowProc does.
    void SetWindowProc(WindowHandle window, WindowProc proc);
    // What a window does with a message it has no procedure of its own for: keeps its text.
    std::int32_t DefaultWindowProc(WindowHandle window, const Message& message);
    // The window's own text, read and set directly, with no message sent; empty for no window.
    std::string WindowText(WindowHandle window) const;
    void SetWindowText(WindowHandle window, std::string text);
    // The window's class name; empty for no window.
    std::string ClassName(WindowHandle window) const;
    // The window's parent; 0 for a top-level window or no window.
    WindowHandle Parent(WindowHandle window) const;
    std::vector<WindowHandle> Children(WindowHandle parent) const;  // 0: top-level windows; topmost first
    // Puts the window in front of its siblings (a top-level one that is not topmost behind those that are).
    void BringToTop(WindowHandle window);
    // Whether the window stays in front of the other top-level windows; false for no window.
    bool IsTopmost(WindowHandle window) const;
    // Whether ShowWindow has minimised the window; false for no window.
    bool IsMinimized(WindowHandle window) const;
    // The window's place and size as last set; all 0 for no window.
    Rect Bounds(WindowHandle window) const;
    // Whether the window takes input, read and set; a new window is enabled, no window is not.
    bool IsEnabled(WindowHandle window) const;
    void SetEnabled(WindowHandle window, bool enabled);
    // Every message the window was sent or posted, oldest first; empty for a handle never made.
    const std::vector<ReceivedMessage>& Received(WindowHandle window) const;

    // Time. Two clocks, as the window system has them: a steady one, on which tasks are scheduled and
    // waits measured, and the time of day. The virtual clock's time of day starts at 36000 (10 a.m.); it
    // moves one step (10 ms) per delivery, never past the next scheduled task, so tasks run exactly when
    // due. Two clock reads with no delivery between them move it by a microsecond, so that a loop that
    // never delivers still sees time pass. Waiting for a message does not move it: each pass's own step
    // stands for the time a pass takes. On the real clock, a wait for a message sleeps until a message is
    // posted, a task comes due, the idle wait returns, or its time is up; while window changes are watched,
    // a window of a process other than the program's made, destroyed, shown, hidden or retitled since the
    // last delivery or wait ends the next wait at once (once per change, a delivery hands them all over).
    // The other processes go on while the program waits without delivering, as their own threads would:
    // at each wait for a message with no delivery since the last one, the messages posted to their windows
    // are delivered and their tasks that are due run (see ScheduleAfterFor).
    // Sets the time of day, as a person or daylight saving does; the steady clock and the tasks stay.
    void SetClock(double seconds);
    // Time passes, as in an event that runs that long: both clocks move on; tasks due meanwhile run at the
    // next delivery.
    void Advance(double seconds);
    // The time of day as SecondsSinceMidnight gives it, read without moving it.
    double Now() const;
    // The steady clock as SteadySeconds gives it, read without moving it.
    double SteadyNow() const;
    // What a wait on the real clock does when nothing is pending: blocks for at most the given seconds
    // and returns early when something happened (a terminal's input). None: it sleeps.
    void SetIdleWait(std::function<void(double seconds)> wait);
    // How far the virtual clock moves per delivery, in seconds (0.01 unless set; at least a microsecond).
    void SetStep(double seconds);
    // The clocks the desktop runs on.
    ClockMode Mode() const;
    // Names a scheduled task (Sim::TaskId); ids are never reused.
    using TaskId = Sim::TaskId;
    // Runs `task` at the first delivery `seconds` (at least 0) from now on the steady clock, as a task of
    // the program's process. Returns its id.
    TaskId ScheduleAfter(double seconds, std::function<void()> task);
    // A task of `process`: when that is not the program's, it also runs while the program's thread is in a
    // loop that delivers nothing.
    TaskId ScheduleAfterFor(std::uint32_t process, double seconds, std::function<void()> task);
    // Unschedules the task; nothing for one that has run or was never scheduled.
    void Cancel(TaskId task);
    // Whether a posted message or a due task waits.
    bool HasPending() const;
    // Seconds until the next scheduled task, if any.
    std::optional<double> NextTaskIn() const;
    // Seconds until that task is due, if it is still scheduled.
    std::optional<double> TaskDueIn(TaskId task) const;
    // Runs the desktop for `seconds` as an idle program's message loop would: delivers, and jumps to the
    // next task when nothing is pending.
    void RunFor(double seconds);

    // Other processes' memory. A read succeeds when every byte it asks for is mapped, across neighbouring
    // regions too, and is refused otherwise. Bytes mapped over mapped ones take their place.
    void MapMemory(std::uint32_t process, std::uint32_t address, std::vector<std::uint8_t> bytes);
    // Maps bytes at a fresh address of that process and returns the address.
    std::uint32_t AllocateMemory(std::uint32_t process, std::vector<std::uint8_t> bytes);
    // OpenProcess succeeds for a process that owns a window (an id without one names no process here) and
    // has not been made unopenable.
    void SetProcessOpenable(std::uint32_t process, bool openable);
    // How many process handles OpenProcess gave that CloseHandle has not closed yet.
    std::size_t OpenProcessHandles() const;
    // The name of the program a process runs, as a real system tells it from the executable; empty for a
    // process nobody named.
    void NameProcess(std::uint32_t process, std::string name);
    std::string ProcessName(std::uint32_t process) const;

    // Menus. A new, empty menu.
    MenuHandle CreateMenu();
    // Adds a command item with its text and identifier at the end of the menu.
    void AppendMenuItem(MenuHandle menu, std::string text, std::uint32_t id);
    // Adds an item that opens `subMenu` at the end of the menu; its identifier reads as 0xFFFFFFFF.
    void AppendSubMenu(MenuHandle menu, std::string text, MenuHandle subMenu);
    // Adds a separator line between a menu's items: it has no command (identifier 0) and no text.
    void AppendMenuSeparator(MenuHandle menu);
    // Makes `menu` the window's menu bar, as GetMenu then gives it (0: none).
    void SetMenu(WindowHandle window, MenuHandle menu);
    // Opens `menu` as a popup menu of `process`, as TrackPopupMenu does: a top-level window of class
    // "#32768", topmost, that becomes visible kPopupMenuShowSeconds later and takes posted or sent key
    // presses by the window system's rules for popup menus (Down and Up move the highlight over the items,
    // passing separators and going round at the ends, the first Down from nothing to the first item, the
    // first Up to the last; Right, or Return, on an item that opens a submenu opens it in a window of its
    // own with its first item highlighted; Left and Escape close the innermost submenu; Return on an item
    // chooses it and closes every window of the menu; Return with nothing highlighted, or Escape with no
    // submenu open, closes the menu without a choice). `chosen` then gets the identifier chosen, or 0.
    // Returns the window.
    WindowHandle TrackPopupMenu(MenuHandle menu, std::uint32_t process,
                                std::function<void(std::uint32_t chosen)> chosen);
    // How long after TrackPopupMenu a popup menu's window becomes visible, in seconds.
    static constexpr double kPopupMenuShowSeconds = 0.002;

    // The screen. Its size in pixels, as GetSystemMetrics gives it (1024 x 768 unless set).
    void SetScreenSize(std::int32_t width, std::int32_t height);
    // The cursor's position on the screen, in pixels.
    Point Cursor() const;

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
    std::unique_ptr<SimWindows> windows_;
    std::unique_ptr<SimClock> clock_;
    std::unique_ptr<SimProcessMemory> memory_;
    std::unique_ptr<SimMenus> menus_;
    std::unique_ptr<SimScreen> screen_;
};

}  // namespace AolAutomation::Sim
