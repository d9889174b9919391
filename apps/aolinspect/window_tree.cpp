#include "apps/aolinspect/window_tree.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "apps/ascii_case.h"
#include "client/backend.h"
#include "client/client_names.h"

namespace AolInspect {

namespace {

using AolAutomation::WindowHandle;

// The most windows read: a client that keeps making windows cannot keep the reader busy for ever.
constexpr std::size_t kMostWindows = 20000;

// The window as it is now; nothing when it has gone (it has no class).
std::optional<TreeWindow> Describe(WindowHandle window, std::int32_t depth, TextBudget& budget) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    TreeWindow node;
    node.handle = window;
    node.className = ClassOf(window);
    if (node.className.empty()) return std::nullopt;
    node.caption = CaptionOf(window, budget);
    win.GetWindowThreadProcessId(window, &node.process);
    node.visible = win.IsWindowVisible(window);
    node.depth = depth;
    if (IsListClass(node.className)) node.items = ReadListItems(window, budget);
    return node;
}

// Each sibling's place among those of its class and its path below the frame.
void Name(std::int32_t parentDepth, const std::string& parentPath, std::vector<TreeWindow>& children) {
    std::map<std::string, std::int32_t> ofClass;
    for (TreeWindow& child : children)
        child.position = ++ofClass[AolPrograms::AsciiLower(child.className)];
    for (TreeWindow& child : children) {
        const bool several = ofClass[AolPrograms::AsciiLower(child.className)] > 1;
        const std::string name = child.className + (several ? "#" + std::to_string(child.position) : "");
        child.path = parentDepth == 0 ? name : parentPath + " > " + name;
    }
}

// The children of the window at `depth` with `path`, each followed by its own, in the window system's order.
// The path is a copy: the tree it comes from grows meanwhile.
void ReadChildren(WindowHandle parent, std::int32_t depth, std::string path, std::vector<TreeWindow>& tree,
                  std::set<WindowHandle>& seen, TextBudget& budget, bool& changed) {
    std::vector<TreeWindow> children;
    for (const WindowHandle child : ChildrenOf(parent, seen, kMostWindows - tree.size(), changed)) {
        if (auto node = Describe(child, depth + 1, budget)) {
            children.push_back(std::move(*node));
        } else {
            changed = true;
        }
    }
    Name(depth, path, children);
    for (TreeWindow& child : children) {
        if (tree.size() == kMostWindows) return;
        tree.push_back(std::move(child));
        ReadChildren(tree.back().handle, depth + 1, tree.back().path, tree, seen, budget, changed);
    }
}

// The window's own fields, its texts moved out of the snapshot.
TreeWindow Node(AolAutomation::FakeClient::SnapshotWindow& window, std::int32_t depth) {
    TreeWindow node;
    node.handle = window.handle;
    node.className = std::move(window.className);
    node.caption = std::move(window.caption);
    node.process = window.process;
    node.processName = std::move(window.processName);
    node.visible = window.visible;
    node.depth = depth;
    if (window.items) {
        ListItems items;
        items.count = static_cast<std::int32_t>(window.items->size());
        window.items->resize(std::min(window.items->size(), static_cast<std::size_t>(kMostListItems)));
        items.texts = std::move(*window.items);
        node.items = std::move(items);
    }
    return node;
}

std::size_t WindowsIn(const AolAutomation::FakeClient::SnapshotWindow& window) {
    std::size_t windows = 1;
    for (const auto& child : window.children)
        windows += WindowsIn(child);
    return windows;
}

void FromSnapshot(AolAutomation::FakeClient::SnapshotWindow& window, std::int32_t depth, std::string path,
                  std::vector<TreeWindow>& tree) {
    std::vector<TreeWindow> children;
    children.reserve(window.children.size());
    for (auto& child : window.children)
        children.push_back(Node(child, depth + 1));
    Name(depth, path, children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        tree.push_back(std::move(children[i]));
        FromSnapshot(window.children[i], depth + 1, tree.back().path, tree);
    }
}

}  // namespace

ClientTree ReadClientTree() {
    ClientTree tree;
    const WindowHandle frame =
        AolAutomation::Win().FindWindowA(AolAutomation::ClientNames::kFrame, std::nullopt);
    if (frame == 0) return tree;
    std::optional<TreeWindow> root = Describe(frame, 0, tree.budget);
    if (!root) return tree;
    root->path = root->className;
    tree.windows.push_back(*root);
    std::set<WindowHandle> seen{frame};
    ReadChildren(frame, 0, root->path, tree.windows, seen, tree.budget, tree.changed);
    return tree;
}

std::vector<TreeWindow> TreeOfSnapshot(AolAutomation::FakeClient::ClientSnapshot snapshot) {
    std::vector<TreeWindow> tree;
    if (!snapshot.frame) return tree;
    tree.reserve(WindowsIn(*snapshot.frame));
    tree.push_back(Node(*snapshot.frame, 0));
    tree.back().path = tree.back().className;
    FromSnapshot(*snapshot.frame, 0, tree.back().path, tree);
    return tree;
}

std::vector<const TreeWindow*> NarrowTree(const std::vector<TreeWindow>& tree,
                                          std::optional<std::int32_t> maxDepth,
                                          const std::optional<std::string>& underClass) {
    std::vector<const TreeWindow*> shown;
    std::size_t start = 0;
    if (underClass) {
        while (start < tree.size() &&
               AolPrograms::AsciiLower(tree[start].className) != AolPrograms::AsciiLower(*underClass))
            ++start;
        if (start == tree.size()) return shown;
    }
    const std::int32_t top = tree.empty() ? 0 : tree[start].depth;
    for (std::size_t i = start; i < tree.size(); ++i) {
        if (i > start && tree[i].depth <= top) break;  // past the chosen window's subtree
        if (maxDepth && tree[i].depth - top > *maxDepth) continue;
        shown.push_back(&tree[i]);
    }
    return shown;
}

}  // namespace AolInspect
