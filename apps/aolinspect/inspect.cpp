#include "apps/aolinspect/inspect.h"

#include <cstdio>
#include <vector>

#include "apps/aolinspect/locators.h"
#include "apps/aolinspect/text_out.h"
#include "apps/aolinspect/window_tree.h"

namespace AolInspect {

namespace {

std::string Hex(AolAutomation::WindowHandle handle) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", handle);
    return text;
}

std::string TreeText(const std::vector<TreeWindow>& shown) {
    if (shown.empty())
        return "no client window tree: no \"AOL Frame25\" window, or none of the class asked for\n";
    std::string out;
    const std::int32_t top = shown.front().depth;
    for (const TreeWindow& w : shown) {
        out += std::string(static_cast<std::size_t>(2 * (w.depth - top)), ' ');
        out += Hex(w.handle) + " " + Quoted(w.className) + " #" + std::to_string(w.position) + " " +
               Quoted(w.caption) + " process " + std::to_string(w.process) +
               (w.visible ? " visible" : " hidden") + "\n";
    }
    return out;
}

std::string ChecksText(const std::vector<LocatorCheck>& checks) {
    std::string out;
    std::string subsystem;
    for (const LocatorCheck& c : checks) {
        if (c.subsystem != subsystem) {
            subsystem = c.subsystem;
            out += subsystem + "\n";
        }
        out += "  " + c.name + ": " + c.looksFor + "\n    ";
        if (c.found == 0) {
            out += "FAILS: " + c.broke + "\n";
            continue;
        }
        out += "holds: " + Hex(c.found) + " " + c.path + " " + Quoted(c.caption);
        if (c.givesSomething) out += ", gives " + Json(c.gives);
        out += "\n";
    }
    return out;
}

std::string JsonDocument(const std::vector<TreeWindow>& shown, const std::vector<LocatorCheck>& checks) {
    std::string out = "{\"tree\": [";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TreeWindow& w = shown[i];
        out += std::string(i == 0 ? "" : ",") + "\n  {\"handle\": " + Json(Hex(w.handle)) +
               ", \"class\": " + JsonFromAnsi(w.className) + ", \"caption\": " + JsonFromAnsi(w.caption) +
               ", \"process\": " + std::to_string(w.process) +
               ", \"visible\": " + (w.visible ? "true" : "false") +
               ", \"position\": " + std::to_string(w.position) + ", \"depth\": " + std::to_string(w.depth) +
               ", \"path\": " + JsonFromAnsi(w.path) + "}";
    }
    out += "\n], \"locators\": [";
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const LocatorCheck& c = checks[i];
        out += std::string(i == 0 ? "" : ",") + "\n  {\"subsystem\": " + Json(c.subsystem) +
               ", \"name\": " + Json(c.name) + ", \"looksFor\": " + Json(c.looksFor) +
               ", \"holds\": " + (c.found != 0 ? "true" : "false");
        if (c.found != 0) {
            out += ", \"handle\": " + Json(Hex(c.found)) + ", \"path\": " + JsonFromAnsi(c.path) +
                   ", \"caption\": " + JsonFromAnsi(c.caption);
            if (c.givesSomething) out += ", \"gives\": " + Json(c.gives);
        } else {
            out += ", \"broke\": " + JsonFromAnsi(c.broke);
        }
        out += "}";
    }
    return out + "\n]}\n";
}

}  // namespace

std::string Inspect(const InspectOptions& options) {
    const std::vector<TreeWindow> tree = ReadClientTree();
    const std::vector<TreeWindow> shown = NarrowTree(tree, options.depth, options.underClass);
    const std::vector<LocatorCheck> checks = CheckLocators(LibraryLocators(), tree);
    if (options.json) return JsonDocument(shown, checks);
    return "Client window tree\n" + TreeText(shown) + "\nLocators\n" + ChecksText(checks);
}

}  // namespace AolInspect
