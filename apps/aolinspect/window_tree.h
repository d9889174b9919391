#pragma once
// The client's window tree under its frame, as the window system gives it: each window with its class,
// caption, owning process, visibility and its place among its siblings of the same class, and a list's
// entries.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/aolinspect/list_items.h"
#include "apps/aolinspect/window_reads.h"
#include "client/window_handle.h"
#include "fakeclient/model/client_snapshot.h"

namespace AolInspect {

struct TreeWindow {
    AolAutomation::WindowHandle handle = 0;
    std::string className;  // as the window system gives it, Windows-1252
    std::string caption;    // Windows-1252
    std::uint32_t process = 0;
    // The program the process runs, as the caller named it; empty when it could not be told.
    std::string processName;
    bool visible = false;
    // Its place (from 1) among its parent's children of the same class, letter case ignored: the n of
    // the library's n-th-child lookups. The frame is 1.
    std::int32_t position = 1;
    std::int32_t depth = 0;  // the frame is 0
    // The classes from below the frame down to this window, "AOL Toolbar > _AOL_Toolbar"; a class that
    // occurs more than once among siblings carries its position, "_AOL_Icon#3". The frame's is its class.
    std::string path;
    // A list's entries (a window of a list class only).
    std::optional<ListItems> items;
};

struct ClientTree {
    // Every window under the client's frame, the frame first, each parent before its children, siblings
    // in the window system's order. Empty when the client is not running.
    std::vector<TreeWindow> windows;
    // Whether a window went away while the tree was read: it is left out, and the rest is read all the
    // same (a window seen twice is not followed again).
    bool changed = false;
    // What the texts read took of their budget, and whether one was cut for want of it.
    TextBudget budget;
};

ClientTree ReadClientTree();

// The tree of a captured client's frame, as ReadClientTree gives it for that client: a list's count is
// the number of entries captured.
// The snapshot's texts move into the tree.
std::vector<TreeWindow> TreeOfSnapshot(AolAutomation::FakeClient::ClientSnapshot snapshot);

// The windows to show: those at most `maxDepth` below the first window of class `underClass` (letter case
// ignored; the whole tree without one), or below the frame. They point into `tree`, which is not copied.
std::vector<const TreeWindow*> NarrowTree(const std::vector<TreeWindow>& tree,
                                          std::optional<std::int32_t> maxDepth,
                                          const std::optional<std::string>& underClass);

}  // namespace AolInspect
