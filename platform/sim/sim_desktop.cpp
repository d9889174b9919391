// The simulated desktop: its windows, their order and their state.

#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "platform/sim/sim_desktop_parts.h"

namespace AolAutomation::Sim {

using namespace Detail;

SimDesktop::SimDesktop(ClockMode mode) : mode_(mode) {}

SimDesktop::~SimDesktop() = default;

SimDesktop::Window* SimDesktop::Find(WindowHandle window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
}

const SimDesktop::Window* SimDesktop::Find(WindowHandle window) const {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
}

std::vector<WindowHandle>& SimDesktop::SiblingsOf(const Window& window) {
    if (window.parent == 0) return topLevel_;
    return Find(window.parent)->children;
}

void SimDesktop::PlaceInOrder(Window& window, bool front) {
    auto& siblings = SiblingsOf(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    if (!front) {
        siblings.push_back(window.handle);
        return;
    }
    // Topmost top-level windows stay in front of all others.
    auto pos = siblings.begin();
    if (window.parent == 0 && !window.topmost) {
        while (pos != siblings.end() && Find(*pos)->topmost)
            ++pos;
    }
    siblings.insert(pos, window.handle);
}

WindowHandle SimDesktop::CreateWindow(const WindowSpec& spec) {
    if (spec.parent != 0 && Find(spec.parent) == nullptr) return 0;
    auto window = std::make_unique<Window>();
    window->handle = nextHandle_++;
    window->className = spec.className;
    window->text = spec.caption;
    window->parent = spec.parent;
    window->process = spec.process;
    window->visible = spec.visible;
    window->rect = spec.rect;
    Window& placed = *window;
    windows_[placed.handle] = std::move(window);
    received_[placed.handle];
    PlaceInOrder(placed, spec.parent == 0);
    ReportChange(placed);
    return placed.handle;
}

void SimDesktop::DestroyWindow(WindowHandle handle) {
    Window* window = Find(handle);
    if (window == nullptr) return;
    ReportChange(*window);
    for (WindowHandle child : std::vector<WindowHandle>(window->children))
        DestroyWindow(child);
    auto& siblings = SiblingsOf(*window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    windows_.erase(handle);
}

bool SimDesktop::IsWindow(WindowHandle window) const {
    return Find(window) != nullptr;
}

void SimDesktop::SetWindowProc(WindowHandle handle, WindowProc proc) {
    if (Window* window = Find(handle)) window->proc = std::move(proc);
}

std::int32_t SimDesktop::DefaultWindowProc(WindowHandle handle, const Message& message) {
    Window* window = Find(handle);
    if (window == nullptr) return 0;
    switch (message.message) {
        case WM_SETTEXT:
            window->text = message.text != nullptr ? *message.text : std::string();
            ReportChange(*window);
            return 1;
        case WM_GETTEXTLENGTH:
            return static_cast<std::int32_t>(window->text.size());
        case WM_GETTEXT:
            return CopyToBuffer(window->text, message.buffer, message.wParam);
        case WM_CLOSE:
            DestroyWindow(handle);
            return 0;
        default:
            return 0;
    }
}

std::string SimDesktop::WindowText(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? std::string() : window->text;
}

void SimDesktop::SetWindowText(WindowHandle handle, std::string text) {
    Window* window = Find(handle);
    if (window == nullptr) return;
    window->text = std::move(text);
    ReportChange(*window);
}

std::string SimDesktop::ClassName(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? std::string() : window->className;
}

WindowHandle SimDesktop::Parent(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? 0 : window->parent;
}

std::vector<WindowHandle> SimDesktop::Children(WindowHandle parent) const {
    if (parent == 0) return topLevel_;
    const Window* window = Find(parent);
    return window == nullptr ? std::vector<WindowHandle>() : window->children;
}

void SimDesktop::BringToTop(WindowHandle handle) {
    if (Window* window = Find(handle)) PlaceInOrder(*window, true);
}

bool SimDesktop::IsTopmost(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window != nullptr && window->topmost;
}

bool SimDesktop::IsMinimized(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window != nullptr && window->minimized;
}

Rect SimDesktop::Bounds(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? Rect{} : window->rect;
}

bool SimDesktop::IsEnabled(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window != nullptr && window->enabled;
}

void SimDesktop::SetEnabled(WindowHandle handle, bool enabled) {
    if (Window* window = Find(handle)) window->enabled = enabled;
}

const std::vector<ReceivedMessage>& SimDesktop::Received(WindowHandle window) const {
    static const std::vector<ReceivedMessage> none;
    auto it = received_.find(window);
    return it == received_.end() ? none : it->second;
}

}  // namespace AolAutomation::Sim
