// The simulated desktop's window search, window text, and sent and posted messages and their delivery.

#include "platform/sim/sim_windows.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "client/text_buffer.h"
#include "client/win_constants.h"

namespace AolAutomation::Sim {

namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whole-string, letter case ignored, as the window system matches classes and captions.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

}  // namespace

WindowHandle SimWindows::FindWindowA(MatchText className, MatchText caption) const {
    for (WindowHandle handle : topLevel_) {
        const Window& w = *Find(handle);
        if (className && !SameIgnoringCase(w.className, *className)) continue;
        if (caption && !SameIgnoringCase(w.text, *caption)) continue;
        return handle;
    }
    return 0;
}

WindowHandle SimWindows::FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                       MatchText caption) {
    Window* p = Find(parent);
    if (p == nullptr) return 0;
    std::size_t from = 0;
    if (after != 0) {
        Window* previous = Find(after);
        if (previous == nullptr || previous->parent != parent) return 0;
        std::vector<WindowHandle>& siblings = p->children;
        // The position kept with the window, renewed for all siblings once the order has changed, so a
        // walk over many children costs each step the same.
        if (previous->siblingPosition >= siblings.size() || siblings[previous->siblingPosition] != after) {
            for (std::size_t i = 0; i < siblings.size(); ++i)
                Find(siblings[i])->siblingPosition = i;
        }
        from = previous->siblingPosition + 1;
    }
    for (std::size_t i = from; i < p->children.size(); ++i) {
        const Window& w = *Find(p->children[i]);
        if (className && !SameIgnoringCase(w.className, *className)) continue;
        if (caption && !SameIgnoringCase(w.text, *caption)) continue;
        return w.handle;
    }
    return 0;
}

std::int32_t SimWindows::GetWindowTextLengthA(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? 0 : static_cast<std::int32_t>(window->text.size());
}

std::int32_t SimWindows::GetWindowTextA(WindowHandle handle, std::span<char> buffer) const {
    const Window* window = Find(handle);
    if (window == nullptr) {
        if (!buffer.empty()) buffer[0] = '\0';
        return 0;
    }
    return CopyToBuffer(window->text, buffer, buffer.size());
}

std::int32_t SimWindows::GetClassNameA(WindowHandle handle, std::span<char> buffer) const {
    const Window* window = Find(handle);
    if (window == nullptr) {
        if (!buffer.empty()) buffer[0] = '\0';
        return 0;
    }
    return CopyToBuffer(window->className, buffer, buffer.size());
}

bool SimWindows::IsWindowVisible(WindowHandle handle) const {
    for (const Window* w = Find(handle); w != nullptr; w = Find(w->parent)) {
        if (!w->visible) return false;
        if (w->parent == 0) return true;
    }
    return false;
}

std::uint32_t SimWindows::GetWindowThreadProcessId(WindowHandle handle, std::uint32_t* processId) const {
    const Window* window = Find(handle);
    const std::uint32_t process = window == nullptr ? 0 : window->process;
    if (processId != nullptr) *processId = process;
    return process == 0 ? 0 : process + 1;
}

std::int32_t SimWindows::Deliver(WindowHandle handle, const Message& message) {
    Window* window = Find(handle);
    if (window != nullptr || keepDestroyed_) {
        std::vector<ReceivedMessage>& record = received_[handle];
        // The oldest half goes at once, so each message's share of the moving stays constant.
        if (record.size() >= 2 * receivedKept_)
            record.erase(record.begin(),
                         record.begin() + static_cast<std::ptrdiff_t>(record.size() - receivedKept_ + 1));
        record.push_back(ReceivedMessage{message.message, message.wParam, message.lParam,
                                         message.text != nullptr ? *message.text : std::string(),
                                         message.posted});
    }
    if (window == nullptr) return 0;
    if (window->proc) {
        PlainWindowProc proc = window->proc;  // the procedure may replace itself or destroy the window
        return proc(handle, message);
    }
    return DefaultWindowProc(handle, message);
}

std::int32_t SimWindows::SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                      std::int32_t lParam) {
    if (Find(window) == nullptr) return 0;
    return Deliver(window, Message{message, wParam, lParam, nullptr, {}, false});
}

std::int32_t SimWindows::SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                          const std::string& text) {
    if (Find(window) == nullptr) return 0;
    // The receiver gets a NUL-terminated string: whatever follows the first NUL never reaches it.
    const std::string received = text.substr(0, text.find('\0'));
    return Deliver(window, Message{message, wParam, 0, &received, {}, false});
}

std::int32_t SimWindows::SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                            std::span<char> buffer) {
    if (Find(window) == nullptr) return 0;
    return Deliver(window, Message{message, wParam, 0, nullptr, buffer, false});
}

bool SimWindows::PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) {
    if (Find(window) == nullptr) return false;
    queue_.push_back(Posted{window, message, wParam, lParam});
    return true;
}

void SimWindows::DeliverPosted() {
    // Messages posted while these are dispatched wait for the next delivery.
    std::vector<Posted> pending;
    pending.swap(queue_);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Posted p = pending[i];
        if (Find(p.window) == nullptr) continue;
        Message message{p.message, p.wParam, p.lParam, nullptr, {}, true};
        try {
            Deliver(p.window, message);
        } catch (...) {
            // The program ended inside a handler: what was not dispatched yet stays queued.
            queue_.insert(queue_.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          pending.end());
            throw;
        }
    }
}

void SimWindows::DeliverPostedToOtherProcesses() {
    // The messages posted to their windows, in order; the program's stay queued in theirs.
    std::vector<Posted> theirs;
    std::vector<Posted> program;
    for (const Posted& p : queue_) {
        const Window* window = Find(p.window);
        if (window == nullptr) continue;
        (window->process == kProgramProcess ? program : theirs).push_back(p);
    }
    if (theirs.empty()) return;
    queue_ = std::move(program);
    for (const Posted& p : theirs) {
        if (Find(p.window) == nullptr) continue;
        Deliver(p.window, Message{p.message, p.wParam, p.lParam, nullptr, {}, true});
    }
}

}  // namespace AolAutomation::Sim
