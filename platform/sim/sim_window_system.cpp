// The simulated desktop put together: each seam call goes to the part that holds what it reads or changes.

#include "platform/sim/sim_window_system.h"

namespace AolAutomation::Sim {

// Joins the parts into one desktop and passes each window-system call to the part that owns the
// state behind it. Windows, their messages and the change watch live in windows_, menu contents in
// menus_, the cursor and metrics in screen_, process handles and memory in memory_, and time in
// clock_. Most calls need one part; OpenProcess asks windows_ a question on behalf of memory_, and
// HasPending combines windows_ and clock_ for the message loop. popupMenus_ is built on three of
// the other parts, so those must be declared before it.
SimWindowSystem::SimWindowSystem(ClockMode mode)
    : windows_([this](const WindowProc& proc, WindowHandle window, const Message& message) {
          // Window procedures expect the whole desktop, which windows_ does not know, so this
          // callback supplies it. It holds `this`, which is why the desktop must stay at one
          // address while its windows live.
          return proc(*this, window, message);
      }),
      clock_(mode),
      popupMenus_(windows_, clock_, menus_) {}

// Members go in reverse order of declaration, so popupMenus_ is destroyed before the menus_,
// clock_ and windows_ it was given.
SimWindowSystem::~SimWindowSystem() = default;

// Steers the loop: RunFor delivers when this is true and idles or waits when it is false, and
// WaitForMessage returns true at once on it.
bool SimWindowSystem::HasPending() const {
    return windows_.HasPosted() || clock_.HasDueTask();
}

// The window-system seam.

WindowHandle SimWindowSystem::FindWindowA(MatchText className, MatchText caption) {
    return windows_.FindWindowA(className, caption);
}

WindowHandle SimWindowSystem::FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                            MatchText caption) {
    return windows_.FindWindowExA(parent, after, className, caption);
}

std::int32_t SimWindowSystem::GetWindowTextLengthA(WindowHandle window) {
    return windows_.GetWindowTextLengthA(window);
}

std::int32_t SimWindowSystem::GetWindowTextA(WindowHandle window, std::span<char> buffer) {
    return windows_.GetWindowTextA(window, buffer);
}

std::int32_t SimWindowSystem::GetClassNameA(WindowHandle window, std::span<char> buffer) {
    return windows_.GetClassNameA(window, buffer);
}

bool SimWindowSystem::IsWindowVisible(WindowHandle window) {
    return windows_.IsWindowVisible(window);
}

std::uint32_t SimWindowSystem::GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) {
    return windows_.GetWindowThreadProcessId(window, processId);
}

std::int32_t SimWindowSystem::SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                           std::int32_t lParam) {
    return windows_.SendMessageA(window, message, wParam, lParam);
}

std::int32_t SimWindowSystem::SendMessageTextA(WindowHandle window, std::uint32_t message,
                                               std::uint32_t wParam, const std::string& text) {
    return windows_.SendMessageTextA(window, message, wParam, text);
}

std::int32_t SimWindowSystem::SendMessageBufferA(WindowHandle window, std::uint32_t message,
                                                 std::uint32_t wParam, std::span<char> buffer) {
    return windows_.SendMessageBufferA(window, message, wParam, buffer);
}

// The message stays queued in windows_ until DeliverPendingMessages, or, for another process's
// window, until a wait with no delivery since the last one.
bool SimWindowSystem::PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                   std::int32_t lParam) {
    return windows_.PostMessageA(window, message, wParam, lParam);
}

// The window's link to its menu is kept with the window; the items behind the returned handle are
// looked up in menus_ by the calls below.
MenuHandle SimWindowSystem::GetMenu(WindowHandle window) {
    return windows_.GetMenu(window);
}

MenuHandle SimWindowSystem::GetSubMenu(MenuHandle menu, std::int32_t position) {
    return menus_.GetSubMenu(menu, position);
}

std::int32_t SimWindowSystem::GetMenuItemCount(MenuHandle menu) {
    return menus_.GetMenuItemCount(menu);
}

std::uint32_t SimWindowSystem::GetMenuItemID(MenuHandle menu, std::int32_t position) {
    return menus_.GetMenuItemID(menu, position);
}

std::int32_t SimWindowSystem::GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                             std::uint32_t flags) {
    return menus_.GetMenuStringA(menu, item, buffer, flags);
}

bool SimWindowSystem::GetCursorPos(Point& point) {
    return screen_.GetCursorPos(point);
}

bool SimWindowSystem::SetCursorPos(std::int32_t x, std::int32_t y) {
    return screen_.SetCursorPos(x, y);
}

std::int32_t SimWindowSystem::GetSystemMetrics(std::int32_t index) {
    return screen_.GetSystemMetrics(index);
}

bool SimWindowSystem::SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x,
                                   std::int32_t y, std::int32_t cx, std::int32_t cy, std::uint32_t flags) {
    return windows_.SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
}

// The result is the window's earlier visibility, not success: showing a hidden window returns
// false even though it worked.
bool SimWindowSystem::ShowWindow(WindowHandle window, std::int32_t command) {
    return windows_.ShowWindow(window, command);
}

// The access rights and the inherit flag are ignored. Whether the process exists is judged by its
// windows: an id counts while at least one window belongs to it, so once the last window of
// process 200 is destroyed, memory_ is told false for 200.
ProcessHandle SimWindowSystem::OpenProcess(std::uint32_t, bool, std::uint32_t processId) {
    return memory_.OpenProcess(processId, windows_.OwnsAWindow(processId));
}

bool SimWindowSystem::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                        std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) {
    return memory_.ReadProcessMemory(process, address, buffer, bytesRead);
}

bool SimWindowSystem::CloseHandle(ProcessHandle handle) {
    return memory_.CloseHandle(handle);
}

// Watches are counted, so each call needs its own StopWatchingWindowChanges.
void SimWindowSystem::WatchWindowChanges() {
    windows_.WatchWindowChanges();
}

void SimWindowSystem::StopWatchingWindowChanges() {
    windows_.StopWatchingWindowChanges();
}

double SimWindowSystem::SecondsSinceMidnight() {
    return clock_.SecondsSinceMidnight();
}

double SimWindowSystem::SteadySeconds() {
    return clock_.SteadySeconds();
}

}  // namespace AolAutomation::Sim
