#pragma once
// A simulated desktop: windows with classes, captions, owners and sibling order; sent and posted messages;
// a virtual clock (or the real one); menus; the cursor and screen; other processes' memory. It behaves like
// the Windows window system in everything the library relies on, and makes every behaviour testable.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/window_system.h"

namespace AolAutomation::Sim {

inline constexpr std::uint32_t kProgramProcess = 100;
inline constexpr std::uint32_t kClientProcess = 200;

struct Rect {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A message as a window procedure receives it: text for the messages that carry one in (WM_SETTEXT,
// LB_ADDSTRING, ...), a buffer for those that fill one (WM_GETTEXT, LB_GETTEXT, ...).
struct Message {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::int32_t lParam = 0;
    const std::string* text = nullptr;
    std::span<char> buffer{};
    bool posted = false;
};

// What a window was sent or posted, kept after the window is gone.
struct ReceivedMessage {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::int32_t lParam = 0;
    std::string text;
    bool posted = false;
};

class SimDesktop;
using WindowProc = std::function<std::int32_t(SimDesktop&, WindowHandle, const Message&)>;

struct WindowSpec {
    std::string className;
    std::string caption;
    WindowHandle parent = 0;
    std::uint32_t process = kProgramProcess;
    bool visible = true;
    Rect rect{};
};

// A window spec from its usual parts.
inline WindowSpec Spec(std::string className, std::string caption = {}, WindowHandle parent = 0,
                       std::uint32_t process = kProgramProcess) {
    WindowSpec spec;
    spec.className = std::move(className);
    spec.caption = std::move(caption);
    spec.parent = parent;
    spec.process = process;
    return spec;
}

enum class ClockMode { Virtual, Real };

class SimDesktop final : public WindowSystem {
  public:
    explicit SimDesktop(ClockMode mode = ClockMode::Virtual);
    ~SimDesktop() override;

    // Windows. A new top-level window goes on top of the others that are not topmost; a new child goes
    // below its siblings, as the window system does, so children are found in the order they were made.
    WindowHandle CreateWindow(const WindowSpec& spec);
    void DestroyWindow(WindowHandle window);  // and its children
    bool IsWindow(WindowHandle window) const;
    void SetWindowProc(WindowHandle window, WindowProc proc);
    // What a window does with a message it has no procedure of its own for: keeps its text.
    std::int32_t DefaultWindowProc(WindowHandle window, const Message& message);
    std::string WindowText(WindowHandle window) const;
    void SetWindowText(WindowHandle window, std::string text);
    std::string ClassName(WindowHandle window) const;
    WindowHandle Parent(WindowHandle window) const;
    std::vector<WindowHandle> Children(WindowHandle parent) const;  // 0: top-level windows; topmost first
    void BringToTop(WindowHandle window);
    bool IsTopmost(WindowHandle window) const;
    bool IsMinimized(WindowHandle window) const;
    Rect Bounds(WindowHandle window) const;
    bool IsEnabled(WindowHandle window) const;
    void SetEnabled(WindowHandle window, bool enabled);
    const std::vector<ReceivedMessage>& Received(WindowHandle window) const;

    // Time. The virtual clock starts at 36000 (10 a.m.) and moves one step (10 ms) per delivery, never
    // past the next scheduled task, so tasks run exactly when due. Two clock reads with no delivery between
    // them move it by a microsecond, so that a loop that never delivers still sees time pass.
    void SetClock(double seconds);
    // The clock as SecondsSinceMidnight gives it, read without moving it.
    double Now() const;
    void SetStep(double seconds);
    ClockMode Mode() const { return mode_; }
    using TaskId = std::uint64_t;
    TaskId ScheduleAfter(double seconds, std::function<void()> task);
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

    // Other processes' memory. A read is refused unless it lies wholly inside one mapped region.
    void MapMemory(std::uint32_t process, std::uint32_t address, std::vector<std::uint8_t> bytes);
    // Maps bytes at a fresh address of that process and returns the address.
    std::uint32_t AllocateMemory(std::uint32_t process, std::vector<std::uint8_t> bytes);
    void SetProcessOpenable(std::uint32_t process, bool openable);
    std::size_t OpenProcessHandles() const { return processHandles_.size(); }

    // Menus.
    MenuHandle CreateMenu();
    void AppendMenuItem(MenuHandle menu, std::string text, std::uint32_t id);
    void AppendSubMenu(MenuHandle menu, std::string text, MenuHandle subMenu);
    void SetMenu(WindowHandle window, MenuHandle menu);

    // Screen and cursor.
    void SetScreenSize(std::int32_t width, std::int32_t height);
    Point Cursor() const { return cursor_; }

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
    double SecondsSinceMidnight() override;

  private:
    struct Window;
    struct Menu;
    struct Task;
    struct Region;

    Window* Find(WindowHandle window);
    const Window* Find(WindowHandle window) const;
    std::vector<WindowHandle>& SiblingsOf(const Window& window);
    void PlaceInOrder(Window& window, bool front);
    std::int32_t Deliver(WindowHandle window, const Message& message);
    void AdvanceVirtual(std::int64_t microseconds);
    void RunDueTasks();
    std::int64_t NowMicros() const;

    ClockMode mode_;
    std::unordered_map<WindowHandle, std::unique_ptr<Window>> windows_;
    std::map<WindowHandle, std::vector<ReceivedMessage>> received_;
    std::vector<WindowHandle> topLevel_;
    WindowHandle nextHandle_ = 0x1000;
    struct Posted {
        WindowHandle window;
        std::uint32_t message;
        std::uint32_t wParam;
        std::int32_t lParam;
    };
    std::vector<Posted> queue_;
    std::vector<Task> tasks_;
    TaskId nextTask_ = 1;
    std::int64_t clockMicros_ = 36000LL * 1000000;
    std::int64_t stepMicros_ = 10000;
    bool deliveredSinceRead_ = true;
    std::map<std::uint32_t, std::vector<Region>> memory_;
    std::map<std::uint32_t, std::uint32_t> nextAddress_;
    std::map<std::uint32_t, bool> openable_;
    std::map<ProcessHandle, std::uint32_t> processHandles_;
    ProcessHandle nextProcessHandle_ = 0x40;
    std::map<MenuHandle, Menu> menus_;
    MenuHandle nextMenu_ = 0x8000;
    std::int32_t screenWidth_ = 1024, screenHeight_ = 768;
    Point cursor_{};
};

}  // namespace AolAutomation::Sim
