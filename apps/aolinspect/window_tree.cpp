#include "apps/aolinspect/window_tree.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "client/backend.h"
#include "client/client_names.h"

namespace AolInspect {

namespace {

using AolAutomation::WindowHandle;

// The most windows read: a client that keeps making windows cannot keep the reader busy for ever.
constexpr std::size_t kMostWindows = 20000;

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string ClassOf(WindowHandle window) {
    std::array<char, 257> buffer{};
    const std::int32_t n = AolAutomation::Win().GetClassNameA(window, buffer);
    return std::string(buffer.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 256)));
}

std::string CaptionOf(WindowHandle window) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    // A length that lies is only a size to ask for; the copy is bounded by what comes back.
    const std::int32_t length = std::clamp<std::int32_t>(win.GetWindowTextLengthA(window), 0, 65535);
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const std::int32_t n = win.GetWindowTextA(window, buffer);
    buffer.resize(static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, length)));
    return buffer;
}

TreeWindow Describe(WindowHandle window, std::int32_t depth) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    TreeWindow node;
    node.handle = window;
    node.className = ClassOf(window);
    node.caption = CaptionOf(window);
    win.GetWindowThreadProcessId(window, &node.process);
    node.visible = win.IsWindowVisible(window);
    node.depth = depth;
    if (IsListClass(node.className)) node.items = ReadListItems(window);
    return node;
}

void ReadChildren(const TreeWindow& parent, std::vector<TreeWindow>& tree, std::set<WindowHandle>& seen) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    std::vector<TreeWindow> children;
    std::map<std::string, std::int32_t> ofClass;
    for (WindowHandle child = win.FindWindowExA(parent.handle, 0, std::nullopt, std::nullopt);
         child != 0 && tree.size() + children.size() < kMostWindows;
         child = win.FindWindowExA(parent.handle, child, std::nullopt, std::nullopt)) {
        if (!seen.insert(child).second) break;
        TreeWindow node = Describe(child, parent.depth + 1);
        node.position = ++ofClass[Lower(node.className)];
        children.push_back(std::move(node));
    }
    for (TreeWindow& child : children) {
        const bool several = ofClass[Lower(child.className)] > 1;
        const std::string name = child.className + (several ? "#" + std::to_string(child.position) : "");
        child.path = parent.depth == 0 ? name : parent.path + " > " + name;
    }
    for (TreeWindow& child : children) {
        tree.push_back(child);
        ReadChildren(child, tree, seen);
    }
}

}  // namespace

std::vector<TreeWindow> ReadClientTree() {
    std::vector<TreeWindow> tree;
    const WindowHandle frame =
        AolAutomation::Win().FindWindowA(AolAutomation::ClientNames::kFrame, std::nullopt);
    if (frame == 0) return tree;
    TreeWindow root = Describe(frame, 0);
    root.path = root.className;
    tree.push_back(root);
    std::set<WindowHandle> seen{frame};
    ReadChildren(root, tree, seen);
    return tree;
}

std::vector<TreeWindow> NarrowTree(const std::vector<TreeWindow>& tree, std::optional<std::int32_t> maxDepth,
                                   const std::optional<std::string>& underClass) {
    std::vector<TreeWindow> shown;
    std::size_t start = 0;
    if (underClass) {
        while (start < tree.size() && Lower(tree[start].className) != Lower(*underClass))
            ++start;
        if (start == tree.size()) return shown;
    }
    const std::int32_t top = tree.empty() ? 0 : tree[start].depth;
    for (std::size_t i = start; i < tree.size(); ++i) {
        if (i > start && tree[i].depth <= top) break;  // past the chosen window's subtree
        if (maxDepth && tree[i].depth - top > *maxDepth) continue;
        shown.push_back(tree[i]);
    }
    return shown;
}

}  // namespace AolInspect
