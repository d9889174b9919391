#include "apps/aolinspect/locators.h"

#include <algorithm>
#include <array>
#include <map>

#include "apps/aolinspect/text_out.h"
#include "apps/aolinspect/window_reads.h"
#include "apps/ascii_case.h"
#include "automation/account/account_locators.h"
#include "automation/account/screen_name.h"
#include "automation/chat/chat_locators.h"
#include "automation/chat/member_list.h"
#include "automation/im/im_locators.h"
#include "automation/im/im_text.h"
#include "automation/mail/error_window.h"
#include "automation/mail/mail_locators.h"
#include "client/backend.h"
#include "client/program_controls.h"
#include "client/tracing_window_system.h"

namespace AolInspect {

namespace {

using AolAutomation::WindowHandle;

// A record line's arguments, split at the top-level ", " (quoted texts may hold one).
std::vector<std::string> Arguments(const std::string& inside) {
    std::vector<std::string> parts;
    std::string part;
    bool quoted = false;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '"') quoted = !quoted;
        if (!quoted && c == ',' && i + 1 < inside.size() && inside[i + 1] == ' ') {
            parts.push_back(part);
            part.clear();
            ++i;
            continue;
        }
        part += c;
    }
    parts.push_back(part);
    return parts;
}

// The most children of a window outside the tree that are named: a client that keeps making windows
// cannot keep the inspector busy.
constexpr std::size_t kMostOutsideChildren = 1024;

// A window the tree does not hold (a top-level window of the client beside its frame) and its direct
// children, named as the tree names the frame and the windows below it: by class, a class that occurs more
// than once among siblings with its position. Read from `win`, beneath the trace, so the reads are not
// taken for a locator's lookups. Gives the windows it named.
std::vector<WindowHandle> NameOutside(AolAutomation::WindowSystem& win, WindowHandle window,
                                      std::map<WindowHandle, const TreeWindow*>& named,
                                      std::map<WindowHandle, TreeWindow>& outside, TextBudget& budget) {
    TreeWindow& top = outside[window];
    top.handle = window;
    top.path = ClassOf(win, window);
    top.caption = CaptionOf(win, window, budget);
    named[window] = &top;
    std::vector<WindowHandle> children;
    for (WindowHandle child = win.FindWindowExA(window, 0, std::nullopt, std::nullopt);
         child != 0 && children.size() < kMostOutsideChildren;
         child = win.FindWindowExA(window, child, std::nullopt, std::nullopt)) {
        if (std::find(children.begin(), children.end(), child) != children.end()) break;
        children.push_back(child);
    }
    std::map<std::string, std::int32_t> ofClass, seen;
    for (const WindowHandle child : children)
        ++ofClass[AolPrograms::AsciiLower(ClassOf(win, child))];
    std::vector<WindowHandle> added{window};
    for (const WindowHandle child : children) {
        TreeWindow part;
        part.handle = child;
        const std::string className = ClassOf(win, child);
        const std::int32_t position = ++seen[AolPrograms::AsciiLower(className)];
        part.path = top.path + " > " + className +
                    (ofClass[AolPrograms::AsciiLower(className)] > 1 ? "#" + std::to_string(position)
                                                                     : std::string());
        part.caption = CaptionOf(win, child, budget);
        if (named.contains(child)) continue;
        const TreeWindow& kept = outside[child] = std::move(part);
        named[child] = &kept;
        added.push_back(child);
    }
    return added;
}

std::string Unquoted(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

}  // namespace

std::string WherePathBroke(const std::vector<std::string>& calls) {
    const std::string kEmpty = ") = 0";
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        const std::string& line = *it;
        if (line.size() < kEmpty.size() ||
            line.compare(line.size() - kEmpty.size(), kEmpty.size(), kEmpty) != 0)
            continue;
        const std::size_t open = line.find('(');
        if (open == std::string::npos) continue;
        const std::string function = line.substr(0, open);
        const std::vector<std::string> args =
            Arguments(line.substr(open + 1, line.size() - kEmpty.size() - open - 1));
        if (function == "FindWindowA" && args.size() == 2) return Unquoted(args[0]) + ": no such window";
        // A lookup under no window only follows from a break before it.
        if (function != "FindWindowExA" || args.size() != 4 || args[0] == "0") continue;
        std::string what = args[0] + " > " + Unquoted(args[2]);
        if (args[3] != "none") what += " " + args[3];
        return what + (args[1] == "0" ? ": no such child" : ": no such child after " + args[1]);
    }
    return "not found";
}

namespace {

// The member list's names as the library reads them from the client's memory, the user's own included.
class NameList final : public AolAutomation::ProgramList {
  public:
    void AddItem(const std::u16string& text) override { names.push_back(text); }
    std::int32_t ItemCount() override { return static_cast<std::int32_t>(names.size()); }
    std::u16string ItemText(std::int32_t index) override {
        return index >= 0 && index < ItemCount() ? names[static_cast<std::size_t>(index)] : std::u16string();
    }
    std::vector<std::u16string> names;
};

std::vector<std::u16string> RoomMembers() {
    NameList list;
    AolAutomation::MemberNamesToList(list, true);
    return list.names;
}

// The names the Error window lists, as the screen-name check reads them.
std::vector<std::u16string> ErrorNames() {
    std::vector<std::u16string> names;
    const std::int32_t count = AolAutomation::ErrorNameCount();
    for (std::int32_t n = 1; n <= count; ++n)
        names.push_back(AolAutomation::ErrorName(n));
    return names;
}

// One text as a list of one.
template <std::u16string (*Read)()>
std::vector<std::u16string> One() {
    return {Read()};
}

// What the window a locator found gives a routine, for the locators whose window gives something.
using Gives = std::vector<std::u16string> (*)();
Gives GivesOf(const AolAutomation::Locator* locator) {
    namespace L = AolAutomation::Locators;
    if (locator == &L::kRoomMemberList) return RoomMembers;
    if (locator == &L::kIMWindow) return One<AolAutomation::GetIMSender>;
    if (locator == &L::kErrorWindow) return ErrorNames;
    if (locator == &L::kWelcomeWindow) return One<AolAutomation::UserScreenName>;
    return nullptr;
}

}  // namespace

std::vector<LocatorCheck> CheckLocators(std::span<const AolAutomation::Locator* const> locators,
                                        const std::vector<TreeWindow>& tree) {
    AolAutomation::WindowSystem& beneath = AolAutomation::Win();
    AolAutomation::TracingWindowSystem trace(beneath);
    trace.SetRecordClockAndDelivery(false);
    // Only the lookups tell where a path broke; the texts read are not formatted, so a client of many
    // long captions costs the check no more than the lookups.
    trace.SetLookupsOnly(true);
    // The tree's windows, and those beside it that a locator finds (the client's dialogs and modal windows),
    // which are read into `outside`; the tree's own are not copied.
    std::map<WindowHandle, const TreeWindow*> named;
    std::map<WindowHandle, TreeWindow> outside;
    TextBudget outsideTexts;
    for (const TreeWindow& window : tree) {
        trace.NameHandle(window.handle, window.path);
        named[window.handle] = &window;
    }
    AolAutomation::ScopedWindowSystem guard(trace);

    std::vector<LocatorCheck> checks;
    std::map<const AolAutomation::Locator*, std::size_t> checked;
    for (const AolAutomation::Locator* locator : locators) {
        LocatorCheck check;
        check.subsystem = locator->subsystem;
        check.name = locator->name;
        check.looksFor = locator->looksFor;
        trace.Clear();
        check.found = locator->Find();
        const auto owner = checked.find(locator->within);
        const LocatorCheck* within = owner == checked.end() ? nullptr : &checks[owner->second];
        if (check.found != 0) {
            check.state = LocatorState::Holds;
            if (!named.contains(check.found)) {
                for (const WindowHandle handle :
                     NameOutside(beneath, check.found, named, outside, outsideTexts))
                    trace.NameHandle(handle, named[handle]->path);
            }
            check.path = named[check.found]->path;
            check.caption = named[check.found]->caption;
            if (const Gives gives = GivesOf(locator)) {
                check.givesSomething = true;
                for (const std::u16string& given : gives())
                    check.gives.push_back(Utf8(given));
            }
        } else if (within != nullptr && within->state == LocatorState::NotOpen) {
            check.state = LocatorState::NotOpen;
            check.notOpen = within->notOpen;
        } else if ((within == nullptr || within->state == LocatorState::Holds) &&
                   !locator->whenClosed.empty()) {
            check.state = LocatorState::NotOpen;
            check.notOpen = locator->whenClosed;
        } else {
            check.state = LocatorState::Broken;
            check.broke = WherePathBroke(trace.Calls());
        }
        checked[locator] = checks.size();
        checks.push_back(std::move(check));
    }
    return checks;
}

}  // namespace AolInspect
