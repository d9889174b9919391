#pragma once
// One inspection of the client: its window tree as the library sees it, and which of the library's
// locators hold in it, as text or as one JSON document. It only looks: every call it makes to the window
// system is a lookup or a read.

#include <cstdint>
#include <optional>
#include <string>

namespace AolInspect {

struct InspectOptions {
    // Show only so many levels below the frame (or below `underClass`).
    std::optional<std::int32_t> depth;
    // Show only the first window of this class and what lies below it.
    std::optional<std::string> underClass;
    bool json = false;
};

std::string Inspect(const InspectOptions& options);

}  // namespace AolInspect
