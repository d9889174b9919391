#include "fakeclient/model/snapshot_client.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "fakeclient/model/member_records.h"

namespace AolAutomation::FakeClient {

namespace {

// The most throwaway windows made to use up handles the captured client had given to windows that were
// gone by the capture.
constexpr std::uint32_t kMostSkippedHandles = 65536;

struct Node {
    const SnapshotWindow* window = nullptr;
    std::size_t parent = 0;  // index of the parent; the node's own index for a top-level window
    WindowHandle played = 0;
    std::size_t made = 0;  // when it was made among all: a new child goes below those made before it
    bool tried = false;
};

// The longest caption a window is made with: a real window system may refuse a longer one there (Wine
// refuses from about 64,000 characters and cuts one of more than 65,535), where setting it afterwards
// takes it whole.
constexpr std::size_t kLongestCaptionMade = 32767;

void Flatten(const SnapshotWindow& window, std::size_t parent, std::vector<Node>& nodes) {
    const std::size_t self = nodes.size();
    nodes.push_back({&window, parent == std::numeric_limits<std::size_t>::max() ? self : parent, 0});
    for (const SnapshotWindow& child : window.children)
        Flatten(child, self, nodes);
}

}  // namespace

SnapshotClient::SnapshotClient(ClientHost& host, const ClientSnapshot& snapshot) : host_(host) {
    constexpr std::size_t kTop = std::numeric_limits<std::size_t>::max();
    std::vector<Node> nodes;
    if (snapshot.frame) Flatten(*snapshot.frame, kTop, nodes);
    for (const SnapshotWindow& dialog : snapshot.dialogs)
        Flatten(dialog, kTop, nodes);

    // Made in the order of their captured handles (a window without one last), each parent before its
    // children: a host that gives out handles in order then gives each its captured one.
    std::vector<std::size_t> order(nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto key = [&nodes](std::size_t i) {
        const std::uint32_t h = nodes[i].window->handle;
        return h == 0 ? std::numeric_limits<std::uint64_t>::max() : std::uint64_t{h};
    };
    std::stable_sort(order.begin(), order.end(),
                     [&key](std::size_t a, std::size_t b) { return key(a) < key(b); });

    std::optional<WindowHandle> next;  // the handle the host gives next, while it gives them in order
    bool inOrder = true;
    std::uint32_t skipped = 0;
    std::size_t made = 0;
    const std::function<void(std::size_t)> make = [&](std::size_t i) {
        Node& node = nodes[i];
        if (node.tried) return;
        node.tried = true;
        const bool top = node.parent == i;
        if (!top) make(node.parent);
        if (!top && nodes[node.parent].played == 0) {
            ++unplayed_;  // under a window that could not be made
            return;
        }
        const std::uint32_t wanted = node.window->handle;
        while (inOrder && next && wanted > *next && skipped < kMostSkippedHandles) {
            const WindowHandle gap = host_.CreateWindow("AolSnapshotGap", "", 0);
            host_.DestroyWindow(gap);
            ++skipped;
            if (gap != *next) inOrder = false;
            next = gap + 1;
        }
        node.played = Create(*node.window, top ? 0 : nodes[node.parent].played);
        node.made = made++;
        if (node.played == 0) {
            ++unplayed_;
            inOrder = false;
            return;
        }
        if (node.played != wanted) inOrder = false;
        next = node.played + 1;
    };
    for (const std::size_t i : order)
        make(i);

    // The captured sibling order, topmost first (nodes are in preorder, so each parent's children come in
    // their captured order): the children brought to the top from the last up. Where children stand in the
    // order they were made, those after the last one out of that order stand as captured already and only
    // the ones before it are moved, so siblings captured in the order they were made cost no moves.
    std::vector<std::vector<std::size_t>> children(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].parent != i) children[nodes[i].parent].push_back(i);
    }
    for (std::vector<std::size_t>& siblings : children) {
        std::erase_if(siblings, [&nodes](std::size_t k) { return nodes[k].played == 0; });
        std::size_t inOrderFrom = siblings.size();
        if (host_.ChildrenStandAsMade() && inOrderFrom > 0) --inOrderFrom;
        while (host_.ChildrenStandAsMade() && inOrderFrom > 0 &&
               nodes[siblings[inOrderFrom - 1]].made < nodes[siblings[inOrderFrom]].made)
            --inOrderFrom;
        for (std::size_t k = inOrderFrom; k-- > 0;)
            host_.BringToTop(nodes[siblings[k]].played);
    }
    for (const Node& node : nodes) {
        if (node.played != 0 && !node.window->visible) host_.SetVisible(node.played, false);
    }
    if (!nodes.empty() && snapshot.frame) frame_ = nodes.front().played;
    if (frame_ != 0 && !snapshot.menuBar.empty()) host_.SetMenu(frame_, BuildMenu(snapshot.menuBar, false));
}

SnapshotClient::~SnapshotClient() = default;

WindowHandle SnapshotClient::Create(const SnapshotWindow& window, WindowHandle parent) {
    const bool longCaption = window.caption.size() > kLongestCaptionMade;
    const WindowHandle played =
        host_.CreateWindow(window.className, longCaption ? "" : window.caption, parent);
    if (played == 0) return 0;
    if (longCaption) host_.SetWindowText(played, window.caption);
    if (host_.WindowText(played) != window.caption) {
        host_.DestroyWindow(played);  // not as captured: not played at all, and said
        return 0;
    }
    if (window.handle != 0) played_.emplace(window.handle, played);
    Answer(played, window);
    return played;
}

void SnapshotClient::Answer(WindowHandle played, const SnapshotWindow& window) {
    if (window.items) {
        auto list = std::make_unique<ListBoxModel>();
        const std::vector<std::optional<std::string>> none;
        const auto& members = window.members ? *window.members : none;
        for (std::size_t i = 0; i < window.items->size(); ++i) {
            std::uint32_t record = 0;
            if (i < members.size())
                record = members[i] ? LayMemberRecord(host_, *members[i]) : kUnreadableMemberRecord;
            list->Add((*window.items)[i], record);
        }
        lists_[played] = std::move(list);
    }
    if (window.text) texts_[played] = *window.text;
    if (!window.items && !window.text) return;
    host_.SetHandler(played, [this](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if (auto list = lists_.find(w); list != lists_.end()) {
            if (auto answer = list->second->Answer(m)) return answer;
        }
        auto text = texts_.find(w);
        if (text == texts_.end()) return std::nullopt;
        switch (m.message) {
            case WM_GETTEXTLENGTH:
                return static_cast<std::int32_t>(text->second.size());
            case WM_GETTEXT:
                return CopyToBuffer(text->second, m.buffer, m.wParam);
            case WM_SETTEXT:
                // Kept, and the window's own text set as well, as an edit control does.
                text->second = m.text;
                return std::nullopt;
            default:
                return std::nullopt;
        }
    });
}

MenuHandle SnapshotClient::BuildMenu(const std::vector<SnapshotMenuItem>& items, bool dropDown) {
    const MenuHandle menu = host_.CreateMenu(dropDown);
    for (const SnapshotMenuItem& item : items) {
        if (item.separator) {
            host_.AppendMenuSeparator(menu);
        } else if (item.subMenu) {
            host_.AppendSubMenu(menu, item.text, BuildMenu(*item.subMenu, true));
        } else {
            host_.AppendMenuItem(menu, item.text, item.id);
        }
    }
    return menu;
}

WindowHandle SnapshotClient::Played(std::uint32_t capturedHandle) const {
    const auto it = played_.find(capturedHandle);
    return it == played_.end() ? 0 : it->second;
}

std::string SnapshotClient::Text(WindowHandle window) const {
    const auto it = texts_.find(window);
    return it == texts_.end() ? std::string() : it->second;
}

}  // namespace AolAutomation::FakeClient
