#pragma once
// The window-system seam: every operation the library asks of the window system, as one interface.
// Text crosses it as 8-bit Windows-1252 bytes; a buffer argument carries its size in bytes.
// Implementations: the simulated desktop, the real Win32 backend, and the tracing decorator.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/window_handle.h"

namespace AolAutomation {

// A class or caption to match; std::nullopt matches any.
using MatchText = std::optional<std::string_view>;

// The window system as the library sees it: one pure virtual method per operation, named and shaped
// after the Win32 function it stands for. Handles are 32-bit values; 0 is no window, menu or process.
class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    // Window search: whole-string matches, letter case ignored.
    virtual WindowHandle FindWindowA(MatchText className, MatchText caption) = 0;
    virtual WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                       MatchText caption) = 0;

    // Caption text.
    virtual std::int32_t GetWindowTextLengthA(WindowHandle window) = 0;
    // Copies at most buffer.size() - 1 bytes and a NUL; returns the bytes copied.
    virtual std::int32_t GetWindowTextA(WindowHandle window, std::span<char> buffer) = 0;

    // The window's class name, copied as GetWindowTextA copies a caption; 0 for no window.
    virtual std::int32_t GetClassNameA(WindowHandle window, std::span<char> buffer) = 0;

    // State and ownership.
    virtual bool IsWindowVisible(WindowHandle window) = 0;
    // Returns the owning thread; stores the owning process in *processId when given.
    virtual std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) = 0;

    // Messages. A message to window 0 is dropped and answers 0.
    virtual std::int32_t SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                      std::int32_t lParam) = 0;
    // lParam points at `text` as a NUL-terminated string (WM_SETTEXT, LB_ADDSTRING, ...).
    virtual std::int32_t SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                          const std::string& text) = 0;
    // lParam points at a writable buffer of buffer.size() bytes (WM_GETTEXT, LB_GETTEXT, ...).
    virtual std::int32_t SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                            std::span<char> buffer) = 0;
    // How many sends so far gave up waiting for their receiver (the wait limit ran out, or the receiver
    // counted as hung) and so answered 0 without it: a caller compares the count before and after a call to
    // tell an answer of 0 from a receiver that did not answer. A window system whose sends never wait says 0.
    virtual std::uint64_t SendsTimedOut() { return 0; }
    // Queues the message for the window's thread and returns at once; false when it was not queued.
    virtual bool PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) = 0;

    // Menus. The window's menu bar; 0 for none.
    virtual MenuHandle GetMenu(WindowHandle window) = 0;
    // The submenu the item at `position` (from 0) opens; 0 when it opens none.
    virtual MenuHandle GetSubMenu(MenuHandle menu, std::int32_t position) = 0;
    // How many items the menu has, separators included; -1 for no menu.
    virtual std::int32_t GetMenuItemCount(MenuHandle menu) = 0;
    // The command identifier of the item at `position` (from 0); 0xFFFFFFFF for an item that opens a
    // submenu or no item.
    virtual std::uint32_t GetMenuItemID(MenuHandle menu, std::int32_t position) = 0;
    // Copies an item's text as GetWindowTextA copies a caption: `item` is a position with MF_BYPOSITION in
    // `flags`, otherwise a command identifier, looked for in the submenus too. Returns the bytes copied; 0
    // for no such item.
    virtual std::int32_t GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                        std::uint32_t flags) = 0;

    // Cursor and screen, in pixels: the cursor's position on the screen, read and set.
    virtual bool GetCursorPos(Point& point) = 0;
    virtual bool SetCursorPos(std::int32_t x, std::int32_t y) = 0;
    // A system metric by its SM_ index (the screen's width and height in pixels among them).
    virtual std::int32_t GetSystemMetrics(std::int32_t index) = 0;
    // The screen's logical dots per inch (96 at the usual setting).
    virtual std::int32_t ScreenDotsPerInch() = 0;

    // Placement: moves and sizes the window (in pixels) and puts it after `insertAfter` in the order,
    // each unless `flags` (SWP_) say not to; false for no window.
    virtual bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                              std::int32_t cx, std::int32_t cy, std::uint32_t flags) = 0;
    // Shows, hides, minimises or restores the window by its SW_ command; returns whether it was visible
    // before.
    virtual bool ShowWindow(WindowHandle window, std::int32_t command) = 0;
    // Ends a mouse capture, as a button release does.
    virtual bool ReleaseCapture() = 0;

    // Another process's memory.
    virtual ProcessHandle OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) = 0;
    // Copies buffer.size() bytes at address; on failure the buffer is left as it was.
    virtual bool ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                   std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) = 0;
    // Closes a handle OpenProcess gave; false when it is not an open handle.
    virtual bool CloseHandle(ProcessHandle handle) = 0;

    // Dispatches every message waiting for this thread once, then returns.
    virtual void DeliverPendingMessages() = 0;
    // Blocks until a message is waiting for this thread, a watched change has come (WatchWindowChanges)
    // or `seconds` have passed on the steady clock, whichever comes first; dispatches nothing. Returns at
    // once when a message is already waiting or `seconds` is not above 0. A loop that lets messages through
    // sleeps here between its passes. True when something came, false when the time ran out or there was
    // none.
    virtual bool WaitForMessage(double seconds) = 0;
    // From here until the matching StopWatchingWindowChanges, a window of another thread made, destroyed,
    // shown, hidden or given a new text ends a WaitForMessage as a message does: what a wait for the client
    // looks for sends this thread nothing. Calls nest; the watch ends with the last stop (a backend may
    // go on reporting after it, the real one does).
    virtual void WatchWindowChanges() = 0;
    virtual void StopWatchingWindowChanges() = 0;

    // The time of day: seconds since local midnight, with fraction: 0 <= t < 86400. It returns to 0 at
    // midnight and steps when the clock is set or daylight saving begins or ends.
    virtual double SecondsSinceMidnight() = 0;
    // Seconds on a steady clock from an arbitrary origin: it only moves forward, at one second a second,
    // whatever happens to the time of day. Waits, their limit and schedules are measured on it.
    virtual double SteadySeconds() = 0;
};

}  // namespace AolAutomation
