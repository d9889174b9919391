// The simulated desktop's window search, window text, and sent and posted messages.

#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "platform/sim/sim_desktop_parts.h"

namespace AolAutomation::Sim {

using namespace Detail;

WindowHandle SimDesktop::FindWindowA(MatchText className, MatchText caption) {
    for (WindowHandle handle : topLevel_) {
        const Window& w = *Find(handle);
        if (className && !SameIgnoringCase(w.className, *className)) continue;
        if (caption && !SameIgnoringCase(w.text, *caption)) continue;
        return handle;
    }
    return 0;
}

WindowHandle SimDesktop::FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                       MatchText caption) {
    const Window* p = Find(parent);
    if (p == nullptr) return 0;
    auto it = p->children.begin();
    if (after != 0) {
        it = std::find(p->children.begin(), p->children.end(), after);
        if (it == p->children.end()) return 0;
        ++it;
    }
    for (; it != p->children.end(); ++it) {
        const Window& w = *Find(*it);
        if (className && !SameIgnoringCase(w.className, *className)) continue;
        if (caption && !SameIgnoringCase(w.text, *caption)) continue;
        return w.handle;
    }
    return 0;
}

std::int32_t SimDesktop::GetWindowTextLengthA(WindowHandle handle) {
    const Window* window = Find(handle);
    return window == nullptr ? 0 : static_cast<std::int32_t>(window->text.size());
}

std::int32_t SimDesktop::GetWindowTextA(WindowHandle handle, std::span<char> buffer) {
    const Window* window = Find(handle);
    if (window == nullptr) {
        if (!buffer.empty()) buffer[0] = '\0';
        return 0;
    }
    return CopyToBuffer(window->text, buffer, buffer.size());
}

std::int32_t SimDesktop::GetClassNameA(WindowHandle handle, std::span<char> buffer) {
    const Window* window = Find(handle);
    if (window == nullptr) {
        if (!buffer.empty()) buffer[0] = '\0';
        return 0;
    }
    return CopyToBuffer(window->className, buffer, buffer.size());
}

bool SimDesktop::IsWindowVisible(WindowHandle handle) {
    for (const Window* w = Find(handle); w != nullptr; w = Find(w->parent)) {
        if (!w->visible) return false;
        if (w->parent == 0) return true;
    }
    return false;
}

std::uint32_t SimDesktop::GetWindowThreadProcessId(WindowHandle handle, std::uint32_t* processId) {
    const Window* window = Find(handle);
    const std::uint32_t process = window == nullptr ? 0 : window->process;
    if (processId != nullptr) *processId = process;
    return process == 0 ? 0 : process + 1;
}

std::int32_t SimDesktop::Deliver(WindowHandle handle, const Message& message) {
    ReceivedMessage record{message.message, message.wParam, message.lParam,
                           message.text != nullptr ? *message.text : std::string(), message.posted};
    received_[handle].push_back(std::move(record));
    Window* window = Find(handle);
    if (window == nullptr) return 0;
    if (window->proc) {
        WindowProc proc = window->proc;  // the procedure may replace itself or destroy the window
        return proc(*this, handle, message);
    }
    return DefaultWindowProc(handle, message);
}

std::int32_t SimDesktop::SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                      std::int32_t lParam) {
    if (Find(window) == nullptr) return 0;
    return Deliver(window, Message{message, wParam, lParam, nullptr, {}, false});
}

std::int32_t SimDesktop::SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                          const std::string& text) {
    if (Find(window) == nullptr) return 0;
    return Deliver(window, Message{message, wParam, 0, &text, {}, false});
}

std::int32_t SimDesktop::SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                            std::span<char> buffer) {
    if (Find(window) == nullptr) return 0;
    return Deliver(window, Message{message, wParam, 0, nullptr, buffer, false});
}

bool SimDesktop::PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) {
    if (Find(window) == nullptr) return false;
    queue_.push_back(Posted{window, message, wParam, lParam});
    return true;
}

}  // namespace AolAutomation::Sim
