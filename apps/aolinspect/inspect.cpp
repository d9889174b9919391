#include "apps/aolinspect/inspect.h"

#include <cstdio>
#include <map>
#include <vector>

#include "apps/aolinspect/locators.h"
#include "apps/aolinspect/text_out.h"
#include "automation/library_locators.h"

namespace AolInspect {

namespace {

std::string Hex(AolAutomation::WindowHandle handle) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", handle);
    return text;
}

const char* StateWord(LocatorState state) {
    switch (state) {
        case LocatorState::Holds:
            return "holds";
        case LocatorState::NotOpen:
            return "not open";
        case LocatorState::Broken:
            break;
    }
    return "broken";
}

// Why the tree shown is empty: no client, or no window of the class asked for in the client's tree.
std::string NoTree(const std::vector<TreeWindow>& tree, const InspectOptions& options) {
    if (tree.empty()) return "no client window tree: no \"AOL Frame25\" window (the client is not running)";
    return "no window of class " + Quoted(options.underClass.value_or("")) +
           " in the client's tree (its frame " + Hex(tree.front().handle) + " has " +
           std::to_string(tree.size() - 1) + " windows below it)";
}

// About what the windows' lines of the report take: their texts and a line's other fields. The report is
// made in a block of this size so it is not copied as it grows.
std::size_t TreeBytes(const std::vector<const TreeWindow*>& shown) {
    constexpr std::size_t kFieldsOfALine = 128;
    std::size_t bytes = 0;
    for (const TreeWindow* w : shown) {
        bytes += kFieldsOfALine + w->className.size() + w->caption.size() + w->processName.size() +
                 w->path.size() + static_cast<std::size_t>(2 * w->depth);
        if (w->items) {
            for (const std::string& item : w->items->texts)
                bytes += item.size() + 4;
        }
    }
    return bytes;
}

void TreeText(const std::vector<const TreeWindow*>& shown, const std::string& none, std::string& out) {
    if (shown.empty()) {
        out += none + "\n";
        return;
    }
    const std::int32_t top = shown.front()->depth;
    for (const TreeWindow* window : shown) {
        const TreeWindow& w = *window;
        const std::string indent(static_cast<std::size_t>(2 * (w.depth - top)), ' ');
        out += indent + Hex(w.handle) + " " + Quoted(w.className) + " #" + std::to_string(w.position) + " " +
               Quoted(w.caption) + " process " + std::to_string(w.process) +
               (w.processName.empty() ? "" : " (" + Utf8FromAnsi(w.processName) + ")") +
               (w.visible ? " visible" : " hidden") + "\n";
        if (!w.items) continue;
        out += indent + "  items (" + std::to_string(w.items->count) + "):";
        for (std::size_t i = 0; i < w.items->texts.size(); ++i)
            out += (i == 0 ? " " : ", ") + Quoted(w.items->texts[i]);
        const auto unread = static_cast<std::size_t>(w.items->count) - w.items->texts.size();
        if (unread > 0) out += ", and " + std::to_string(unread) + " more";
        out += "\n";
    }
}

std::string GivesText(const std::vector<std::string>& gives) {
    std::string out;
    for (std::size_t i = 0; i < gives.size(); ++i)
        out += (i == 0 ? "" : ", ") + Json(gives[i]);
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
        out += "  " + c.name + ": " + c.looksFor + "\n    " + StateWord(c.state) + ": ";
        switch (c.state) {
            case LocatorState::Holds:
                out += Hex(c.found) + " " + c.path + " " + Quoted(c.caption);
                if (c.givesSomething) out += ", gives " + (c.gives.empty() ? "nothing" : GivesText(c.gives));
                break;
            case LocatorState::NotOpen:
                out += c.notOpen;
                break;
            case LocatorState::Broken:
                out += c.broke;
                break;
        }
        out += "\n";
    }
    return out;
}

std::string SummaryText(const Inspection& counts, const std::vector<LocatorCheck>& checks) {
    std::string out = std::to_string(counts.hold) + " hold, " + std::to_string(counts.notOpen) +
                      " not open, " + std::to_string(counts.broken) + " broken";
    std::string names;
    for (const LocatorCheck& c : checks) {
        if (c.state == LocatorState::Broken) names += (names.empty() ? "" : ", ") + c.name;
    }
    return out + (names.empty() ? "" : ": " + names);
}

std::string JsonDocument(const std::vector<const TreeWindow*>& shown, const std::string& none,
                         const std::vector<LocatorCheck>& checks, const Inspection& counts) {
    std::string out;
    out.reserve(TreeBytes(shown) + 64 * checks.size());
    out += "{\"tree\": [";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TreeWindow& w = *shown[i];
        out += std::string(i == 0 ? "" : ",") + "\n  {\"handle\": " + Json(Hex(w.handle)) +
               ", \"class\": " + JsonFromAnsi(w.className) + ", \"caption\": " + JsonFromAnsi(w.caption) +
               ", \"process\": " + std::to_string(w.process) +
               ", \"processName\": " + Json(Utf8FromAnsi(w.processName)) +
               ", \"visible\": " + (w.visible ? "true" : "false") +
               ", \"position\": " + std::to_string(w.position) + ", \"depth\": " + std::to_string(w.depth) +
               ", \"path\": " + JsonFromAnsi(w.path);
        if (w.items) {
            out += ", \"itemCount\": " + std::to_string(w.items->count) + ", \"items\": [";
            for (std::size_t k = 0; k < w.items->texts.size(); ++k)
                out += (k == 0 ? "" : ", ") + JsonFromAnsi(w.items->texts[k]);
            out += "]";
        }
        out += "}";
    }
    out += "\n]";
    if (shown.empty()) out += ", \"noTree\": " + JsonFromAnsi(none);
    out += ", \"locators\": [";
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const LocatorCheck& c = checks[i];
        out += std::string(i == 0 ? "" : ",") + "\n  {\"subsystem\": " + Json(c.subsystem) +
               ", \"name\": " + Json(c.name) + ", \"looksFor\": " + Json(c.looksFor) +
               ", \"state\": " + Json(StateWord(c.state));
        switch (c.state) {
            case LocatorState::Holds:
                out += ", \"handle\": " + Json(Hex(c.found)) + ", \"path\": " + JsonFromAnsi(c.path) +
                       ", \"caption\": " + JsonFromAnsi(c.caption);
                if (c.givesSomething) out += ", \"gives\": [" + GivesText(c.gives) + "]";
                break;
            case LocatorState::NotOpen:
                out += ", \"notOpen\": " + Json(c.notOpen);
                break;
            case LocatorState::Broken:
                out += ", \"broke\": " + JsonFromAnsi(c.broke);
                break;
        }
        out += "}";
    }
    return out + "\n], \"summary\": {\"hold\": " + std::to_string(counts.hold) +
           ", \"notOpen\": " + std::to_string(counts.notOpen) +
           ", \"broken\": " + std::to_string(counts.broken) + "}}\n";
}

}  // namespace

Inspection Inspect(const InspectOptions& options, const ProcessNames& processNames) {
    ClientTree read = ReadClientTree();
    std::vector<TreeWindow>& tree = read.windows;
    if (processNames) {
        std::map<std::uint32_t, std::string> named;
        for (TreeWindow& window : tree) {
            auto it = named.find(window.process);
            if (it == named.end()) it = named.emplace(window.process, processNames(window.process)).first;
            window.processName = it->second;
        }
    }
    Inspection result = InspectTree(options, tree);
    result.changed = read.changed;
    result.textsCut = read.budget.cut;
    return result;
}

Inspection InspectTree(const InspectOptions& options, const std::vector<TreeWindow>& tree) {
    const std::vector<const TreeWindow*> shown = NarrowTree(tree, options.depth, options.underClass);
    const std::vector<LocatorCheck> checks = CheckLocators(AolAutomation::LibraryLocators(), tree);

    Inspection result;
    result.underClassMissing = !tree.empty() && shown.empty();
    for (const LocatorCheck& c : checks) {
        if (c.state == LocatorState::Holds) ++result.hold;
        if (c.state == LocatorState::NotOpen) ++result.notOpen;
        if (c.state == LocatorState::Broken) ++result.broken;
    }
    const std::string none = NoTree(tree, options);
    if (options.json) {
        result.report = JsonDocument(shown, none, checks, result);
    } else {
        const std::string checksText = ChecksText(checks);
        const std::string summary = SummaryText(result, checks);
        std::string& report = result.report;
        report.reserve(TreeBytes(shown) + none.size() + checksText.size() + summary.size() + 64);
        report += "Client window tree\n";
        TreeText(shown, none, report);
        report += "\nLocators\n" + checksText + "\nSummary: " + summary + "\n";
    }
    return result;
}

}  // namespace AolInspect
