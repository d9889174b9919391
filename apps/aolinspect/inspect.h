#pragma once
// One inspection of the client: its window tree as the library sees it, and which of the library's
// locators hold in it, as text or as one JSON document. It only looks: every call it makes to the window
// system is a lookup or a read.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/aolinspect/window_tree.h"

namespace AolInspect {

struct InspectOptions {
    // Show only so many levels below the frame (or below `underClass`).
    std::optional<std::int32_t> depth;
    // Show only the first window of this class and what lies below it.
    std::optional<std::string> underClass;
    bool json = false;
};

// The name of the program a process runs, by the process's id; empty when it cannot be told.
using ProcessNames = std::function<std::string(std::uint32_t processId)>;

struct Inspection {
    // The report, text or JSON.
    std::string report;
    std::int32_t hold = 0, notOpen = 0, broken = 0;
    // The frame is there but no window of `underClass` is.
    bool underClassMissing = false;
    // A window went away while the tree was read (it is left out); a text was cut for the texts' budget.
    bool changed = false;
    bool textsCut = false;
};

Inspection Inspect(const InspectOptions& options, const ProcessNames& processNames = {});

// The same for a tree read already (a capture's), its processes named as they should print.
Inspection InspectTree(const InspectOptions& options, const std::vector<TreeWindow>& tree);

}  // namespace AolInspect
