#pragma once
// What the simulated desktop's windows are made of and talk in: the processes a test names, a window's
// place, the messages its procedure gets and keeps, what a new window is made with, and the clocks.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "client/window_system.h"

namespace AolAutomation::Sim {

// The process id of the program under test: the default owner of a new window and of a scheduled task.
inline constexpr std::uint32_t kProgramProcess = 100;
// The process id of the client: the client double's host gives it its windows, tasks, popup menus and memory.
inline constexpr std::uint32_t kClientProcess = 200;

// A window's place and size in pixels, as SetWindowPos sets them.
struct Rect {
    // The left and top edges, the width and the height.
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    // Equal when all four are.
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A message as a window procedure receives it: text for the messages that carry one in (WM_SETTEXT,
// LB_ADDSTRING, ...), a buffer for those that fill one (WM_GETTEXT, LB_GETTEXT, ...).
struct Message {
    std::uint32_t message = 0;          // the message number (WM_SETTEXT, ...)
    std::uint32_t wParam = 0;           // the first parameter
    std::int32_t lParam = 0;            // the second parameter; 0 when `text` or `buffer` stands for it
    const std::string* text = nullptr;  // the text carried in, up to its first NUL; null for none
    std::span<char> buffer{};           // the buffer to fill; empty for none
    bool posted = false;                // true when it came through the queue, false when it was sent
};

// What a window was sent or posted, kept after the window is gone.
struct ReceivedMessage {
    std::uint32_t message = 0;  // the message number
    std::uint32_t wParam = 0;   // the first parameter
    std::int32_t lParam = 0;    // the second parameter; 0 for a message that carried text or a buffer
    std::string text;           // the text it carried in; empty for none
    bool posted = false;        // true when it was posted, false when it was sent
};

class SimWindowSystem;
// A window's procedure: gets every message sent or posted to the window and returns the result.
using WindowProc = std::function<std::int32_t(SimWindowSystem&, WindowHandle, const Message&)>;
// A procedure that needs no desktop, as the desktop's own parts give their windows.
using PlainWindowProc = std::function<std::int32_t(WindowHandle, const Message&)>;

// What a new window is made with.
struct WindowSpec {
    std::string className;                    // its class name
    std::string caption;                      // its text
    WindowHandle parent = 0;                  // its parent; 0 for a top-level window
    std::uint32_t process = kProgramProcess;  // the id of the process that owns it
    bool visible = true;                      // whether it is shown from the start
    Rect rect{};                              // its place and size; all 0 unless given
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

// Which clocks a simulated desktop runs on: its own virtual ones, which move only as it delivers, is read
// or is advanced, or the real ones, with waits that really sleep.
enum class ClockMode { Virtual, Real };

// Names a scheduled task; ids are never reused.
using TaskId = std::uint64_t;

}  // namespace AolAutomation::Sim
