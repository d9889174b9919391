#include "apps/aolinspect/window_reads.h"

#include <algorithm>
#include <array>

#include "client/backend.h"
#include "client/client_tree.h"

namespace AolInspect {

namespace {

using AolAutomation::WindowHandle;

// The most times one window's children are walked again after one of them went away.
constexpr int kMostRestarts = 16;

}  // namespace

std::string ClassOf(AolAutomation::WindowSystem& win, WindowHandle window) {
    std::array<char, 257> buffer{};
    const std::int32_t n = win.GetClassNameA(window, buffer);
    return std::string(buffer.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 256)));
}

std::string ClassOf(WindowHandle window) {
    return ClassOf(AolAutomation::Win(), window);
}

bool StillThere(WindowHandle window) {
    std::array<char, 2> buffer{};
    return window != 0 && AolAutomation::Win().GetClassNameA(window, buffer) > 0;
}

std::string BoundedText(std::int32_t claimed, const std::function<std::int32_t(std::span<char>)>& read,
                        TextBudget& budget) {
    const auto most = static_cast<std::int32_t>(std::min<std::size_t>(budget.left, kLongestText));
    if (most < kLongestText && claimed > most) budget.cut = true;  // the budget, not the text, ends it
    const std::int32_t length = std::clamp<std::int32_t>(claimed, 0, most);
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    buffer.resize(static_cast<std::size_t>(std::clamp(read(buffer), 0, length)));
    budget.left -= buffer.size();
    return buffer;
}

std::string CaptionOf(AolAutomation::WindowSystem& win, WindowHandle window, TextBudget& budget) {
    return BoundedText(
        win.GetWindowTextLengthA(window),
        [&](std::span<char> buffer) { return win.GetWindowTextA(window, buffer); }, budget);
}

std::string CaptionOf(WindowHandle window, TextBudget& budget) {
    return CaptionOf(AolAutomation::Win(), window, budget);
}

std::vector<WindowHandle> ChildrenOf(WindowHandle parent, std::set<WindowHandle>& seen, std::size_t most,
                                     bool& changed) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    std::vector<WindowHandle> children;
    std::set<WindowHandle> listed;  // by this walk
    WindowHandle after = 0;
    int restarts = 0;
    std::size_t passedOver = 0;  // windows this walk has met again since it last found a new one
    for (std::int32_t step = 0; step < AolAutomation::kMostWalkSteps && children.size() < most; ++step) {
        const WindowHandle next = win.FindWindowExA(parent, after, std::nullopt, std::nullopt);
        if (next == 0) {
            if (after == 0 || StillThere(after) || restarts == kMostRestarts) break;
            changed = true;  // the walk broke off at a window that has gone: walk again from the first
            ++restarts;
            after = 0;
            passedOver = 0;
            continue;
        }
        after = next;
        if (seen.insert(next).second) {
            children.push_back(next);
            listed.insert(next);
            passedOver = 0;
            continue;
        }
        // Met again: before any window went away, or more often than this walk has windows, a client that
        // turns its siblings into a ring; else one this walk has and passes over.
        if (restarts == 0 || !listed.contains(next) || ++passedOver > children.size()) break;
    }
    return children;
}

}  // namespace AolInspect
