// The simulated desktop's windows: their tree, their order and their state, and the watch on their changes.

#include "platform/sim/sim_windows.h"

#include <algorithm>
#include <utility>

#include "client/text_buffer.h"
#include "client/win_constants.h"

namespace AolAutomation::Sim {

// Keeps the window tree as records keyed by handle, with sibling lists ordered front to back:
// topLevel_ for windows without a parent, `children` for the rest. Methods reach a record through
// Find and mostly answer an unknown handle with an empty, zero or false result. PlaceInOrder puts
// windows into those lists and DestroyWindow takes them out, so map and lists stay in step.
// Creation, destruction and text changes go through ReportChange, which sets one flag that
// TakeChange reads and clears.
SimWindows::SimWindows(ProcedureCall call) : call_(std::move(call)) {}

SimWindows::~SimWindows() = default;

// The map owns each record through a pointer, so the result stays good while other windows are
// made, but dangles once this window is destroyed.
SimWindows::Window* SimWindows::Find(WindowHandle window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
}

const SimWindows::Window* SimWindows::Find(WindowHandle window) const {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
}

// The parent must still exist. CreateWindow refuses an unknown parent and DestroyWindow removes
// children before their parent, so the lookup here finds it.
std::vector<WindowHandle>& SimWindows::SiblingsOf(const Window& window) {
    if (window.parent == 0) return topLevel_;
    return Find(window.parent)->children;
}

void SimWindows::PlaceInOrder(Window& window, bool front, bool placed) {
    auto& siblings = SiblingsOf(window);
    // Taken out first, or the handle would stand in the list twice.
    if (placed) siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    if (!front) {
        siblings.push_back(window.handle);
        return;
    }
    // Topmost top-level windows stay in front of all others.
    auto pos = siblings.begin();
    // Skips the leading run of topmost windows: with T1 and T2 topmost and A not, bringing B to
    // the front of T1, T2, A gives T1, T2, B, A. Children and topmost windows go to the very
    // front.
    if (window.parent == 0 && !window.topmost) {
        while (pos != siblings.end() && Find(*pos)->topmost)
            ++pos;
    }
    siblings.insert(pos, window.handle);
}

WindowHandle SimWindows::CreateWindow(const WindowSpec& spec) {
    // A handle of 0 means no window was made.
    if (spec.parent != 0 && Find(spec.parent) == nullptr) return 0;
    auto window = std::make_unique<Window>();
    window->handle = nextHandle_++;
    window->className = spec.className;
    window->text = spec.caption;
    window->parent = spec.parent;
    window->process = spec.process;
    window->visible = spec.visible;
    window->rect = spec.rect;
    // Taken before the move below, which leaves `window` null.
    Window& placed = *window;
    windows_[placed.handle] = std::move(window);
    received_[placed.handle];
    // Top-level windows start at the front, behind any topmost ones; children go to the back, so
    // they stand in order of creation until moved.
    PlaceInOrder(placed, spec.parent == 0, false);  // a new window is not among its siblings yet
    ReportChange(placed);
    return placed.handle;
}

void SimWindows::DestroyWindow(WindowHandle handle) {
    Window* window = Find(handle);
    if (window == nullptr) return;
    // Reported while the record still exists, since ReportChange reads its process.
    ReportChange(*window);
    // Walks a copy, because each child's destruction erases it from window->children.
    for (WindowHandle child : std::vector<WindowHandle>(window->children))
        DestroyWindow(child);
    auto& siblings = SiblingsOf(*window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    windows_.erase(handle);
    // With keepDestroyed_ set, Received still answers for the handle after the window is gone.
    if (!keepDestroyed_) received_.erase(handle);
}

bool SimWindows::IsWindow(WindowHandle window) const {
    return Find(window) != nullptr;
}

void SimWindows::SetWindowProc(WindowHandle handle, WindowProc proc) {
    // With no procedure, or no way to supply the desktop, an empty one is stored. The type is
    // spelled out to choose the other overload.
    if (!proc || !call_) {
        SetWindowProc(handle, PlainWindowProc());
        return;
    }
    SetWindowProc(handle,
                  [call = call_, proc = std::move(proc)](WindowHandle window, const Message& message) {
                      return call(proc, window, message);
                  });
}

void SimWindows::SetWindowProc(WindowHandle handle, PlainWindowProc proc) {
    if (Window* window = Find(handle)) window->proc = std::move(proc);
}

std::int32_t SimWindows::DefaultWindowProc(WindowHandle handle, const Message& message) {
    Window* window = Find(handle);
    if (window == nullptr) return 0;
    switch (message.message) {
        case WM_SETTEXT:
            // A null text clears the caption.
            window->text = message.text != nullptr ? *message.text : std::string();
            ReportChange(*window);
            return 1;
        case WM_GETTEXTLENGTH:
            return static_cast<std::int32_t>(window->text.size());
        case WM_GETTEXT:
            return CopyToBuffer(window->text, message.buffer, message.wParam);
        case WM_CLOSE:
            // `window` dangles after this call, so nothing may use it before the return.
            DestroyWindow(handle);
            return 0;
        default:
            return 0;
    }
}

std::string SimWindows::WindowText(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? std::string() : window->text;
}

// Sets the text directly, without running the window's procedure as a sent WM_SETTEXT would.
void SimWindows::SetWindowText(WindowHandle handle, std::string text) {
    Window* window = Find(handle);
    if (window == nullptr) return;
    window->text = std::move(text);
    ReportChange(*window);
}

std::string SimWindows::ClassName(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? std::string() : window->className;
}

WindowHandle SimWindows::Parent(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? 0 : window->parent;
}

// Returns a copy, so a caller can destroy or reorder windows while walking it; 0 asks for the
// top-level windows.
std::vector<WindowHandle> SimWindows::Children(WindowHandle parent) const {
    if (parent == 0) return topLevel_;
    const Window* window = Find(parent);
    return window == nullptr ? std::vector<WindowHandle>() : window->children;
}

void SimWindows::BringToTop(WindowHandle handle) {
    if (Window* window = Find(handle)) PlaceInOrder(*window, true);
}

bool SimWindows::IsTopmost(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window != nullptr && window->topmost;
}

bool SimWindows::IsMinimized(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window != nullptr && window->minimized;
}

Rect SimWindows::Bounds(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? Rect{} : window->rect;
}

bool SimWindows::IsEnabled(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window != nullptr && window->enabled;
}

void SimWindows::SetEnabled(WindowHandle handle, bool enabled) {
    if (Window* window = Find(handle)) window->enabled = enabled;
}

// The shared empty list gives unknown handles something lasting to refer to.
const std::vector<ReceivedMessage>& SimWindows::Received(WindowHandle window) const {
    static const std::vector<ReceivedMessage> none;
    auto it = received_.find(window);
    return it == received_.end() ? none : it->second;
}

void SimWindows::SetMenu(WindowHandle handle, MenuHandle menu) {
    if (Window* window = Find(handle)) window->menu = menu;
}

MenuHandle SimWindows::GetMenu(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? 0 : window->menu;
}

bool SimWindows::OwnsAWindow(std::uint32_t process) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [process](const auto& window) { return window.second->process == process; });
}

void SimWindows::WatchWindowChanges() {
    ++watchers_;
}

void SimWindows::StopWatchingWindowChanges() {
    // Extra stops are ignored. The last one drops an untaken change, so a later watch does not
    // begin with an old one.
    if (watchers_ > 0 && --watchers_ == 0) changeReported_ = false;
}

bool SimWindows::TakeChange() {
    // Clears as it reads, so several changes in a row end a single wait.
    return std::exchange(changeReported_, false);
}

void SimWindows::ReportChange(const Window& window) {
    // The program's own windows do not count: retitling a window of process 200 sets the flag, one
    // of process 100 does not.
    if (watchers_ > 0 && window.process != kProgramProcess) changeReported_ = true;
}

}  // namespace AolAutomation::Sim
