#pragma once
// The simulated desktop's windows: their tree, their order among siblings and their state, the messages
// sent and posted to them, and the watch a waiting program keeps on other processes' windows.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sim/sim_window_system_types.h"

namespace AolAutomation::Sim {

// Every window of one desktop: what a test builds a desktop with and looks inside it by, and the seam's
// window calls. A WindowProc gets the whole desktop: the windows call it through `call`, which the desktop
// gives; with none (the windows alone), a window given one answers as DefaultWindowProc does. A
// PlainWindowProc needs nothing more than its window and message.
class SimWindows {
  public:
    // How a window's procedure is called with the message it gets.
    using ProcedureCall = std::function<std::int32_t(const WindowProc&, WindowHandle, const Message&)>;

    explicit SimWindows(ProcedureCall call = {});
    ~SimWindows();
    SimWindows(const SimWindows&) = delete;
    SimWindows& operator=(const SimWindows&) = delete;

    // Making, destroying and reading windows directly, with no message sent.
    // A new top-level window goes on top of the others that are not topmost; a new child goes below its
    // siblings, as the window system does, so children are found in the order they were made. Returns the
    // new window, or 0 when the parent given is no window.
    WindowHandle CreateWindow(const WindowSpec& spec);
    void DestroyWindow(WindowHandle window);  // and its children
    // Whether the handle names a window that exists now.
    bool IsWindow(WindowHandle window) const;
    // Gives the window a procedure of its own; without one it answers as DefaultWindowProc does.
    void SetWindowProc(WindowHandle window, WindowProc proc);
    void SetWindowProc(WindowHandle window, PlainWindowProc proc);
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
    // The messages the window was sent or posted, oldest first: at least the latest ReceivedKept() of them
    // (all when fewer came), never more than twice that. Empty for a handle never made, and for a window
    // destroyed unless KeepDestroyedRecords is on.
    const std::vector<ReceivedMessage>& Received(WindowHandle window) const;
    // How many of each window's latest messages its record keeps (kDefaultReceivedKept at first, fewer
    // than an hour of the idle program sends a window, so a long run's memory is flat from its first
    // hour); a test that reads more opts in to more.
    static constexpr std::size_t kDefaultReceivedKept = 64;
    void SetReceivedKept(std::size_t kept) { receivedKept_ = kept == 0 ? 1 : kept; }
    std::size_t ReceivedKept() const { return receivedKept_; }
    // With true, a destroyed window's record stays (and keeps taking what is sent to its handle), for a
    // test that reads what a window got before it went; false by default, so a long run forgets the
    // windows it closed.
    void KeepDestroyedRecords(bool keep) { keepDestroyed_ = keep; }
    // Makes `menu` the window's menu bar, as GetMenu then gives it (0: none); the menus know it by handle.
    void SetMenu(WindowHandle window, MenuHandle menu);
    MenuHandle GetMenu(WindowHandle window) const;
    // Whether the process owns a window now: only such a process can be opened.
    bool OwnsAWindow(std::uint32_t process) const;

    // The seam's window calls.
    WindowHandle FindWindowA(MatchText className, MatchText caption) const;
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption);
    std::int32_t GetWindowTextLengthA(WindowHandle window) const;
    std::int32_t GetWindowTextA(WindowHandle window, std::span<char> buffer) const;
    std::int32_t GetClassNameA(WindowHandle window, std::span<char> buffer) const;
    bool IsWindowVisible(WindowHandle window) const;
    std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) const;
    std::int32_t SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam);
    std::int32_t SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                  const std::string& text);
    std::int32_t SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                    std::span<char> buffer);
    bool PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam, std::int32_t lParam);
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                      std::int32_t cx, std::int32_t cy, std::uint32_t flags);
    bool ShowWindow(WindowHandle window, std::int32_t command);

    // The queue of posted messages.
    bool HasPosted() const { return !queue_.empty(); }
    // Dispatches what was posted before this call, in order; what they post waits for the next call.
    void DeliverPosted();
    // Dispatches what was posted to other processes' windows, in order; the program's stay queued.
    void DeliverPostedToOtherProcesses();

    // The watch on window changes: while one is open, a window of a process other than the program's made,
    // destroyed, shown, hidden or retitled is a change.
    void WatchWindowChanges();
    void StopWatchingWindowChanges();
    // Whether a change came since the last call or ForgetChanges, which forgets it.
    bool TakeChange();
    // Forgets the changes so far, as a delivery hands them over.
    void ForgetChanges() { changeReported_ = false; }

  private:
    struct Window {
        WindowHandle handle = 0;
        std::string className;
        std::string text;
        WindowHandle parent = 0;
        std::uint32_t process = kProgramProcess;
        bool visible = true;
        bool topmost = false;
        bool minimized = false;
        bool enabled = true;
        Rect rect{};
        std::vector<WindowHandle> children;
        // Where the window last stood among its siblings; checked before it is trusted, renewed when stale.
        std::size_t siblingPosition = 0;
        PlainWindowProc proc;
        MenuHandle menu = 0;
    };
    struct Posted {
        WindowHandle window;
        std::uint32_t message;
        std::uint32_t wParam;
        std::int32_t lParam;
    };

    Window* Find(WindowHandle window);
    const Window* Find(WindowHandle window) const;
    std::vector<WindowHandle>& SiblingsOf(const Window& window);
    // Puts the window in front of its siblings or behind them; `placed`: it stands among them already.
    void PlaceInOrder(Window& window, bool front, bool placed = true);
    std::int32_t Deliver(WindowHandle window, const Message& message);
    // A change to the window that a watching program hears of: one of another process.
    void ReportChange(const Window& window);

    ProcedureCall call_;
    std::unordered_map<WindowHandle, std::unique_ptr<Window>> windows_;
    std::map<WindowHandle, std::vector<ReceivedMessage>> received_;
    std::size_t receivedKept_ = kDefaultReceivedKept;
    bool keepDestroyed_ = false;
    std::vector<WindowHandle> topLevel_;
    WindowHandle nextHandle_ = 0x1000;
    std::vector<Posted> queue_;
    // How many watches on window changes are open, and whether a change came since the last delivery or wait.
    int watchers_ = 0;
    bool changeReported_ = false;
};

}  // namespace AolAutomation::Sim
