#include "apps/aolinspect/capture.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "apps/aolinspect/list_items.h"
#include "apps/ascii_case.h"
#include "automation/chat/chat_room.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/unique_process.h"
#include "client/win_constants.h"
#include "fakeclient/model/snapshot_json.h"

namespace AolInspect {

namespace {

using AolAutomation::WindowHandle;
using AolAutomation::FakeClient::ClientSnapshot;
using AolAutomation::FakeClient::SnapshotMenuItem;
using AolAutomation::FakeClient::SnapshotWindow;
namespace CN = AolAutomation::ClientNames;

// The deepest menu followed.
constexpr int kDeepestMenu = 8;

// The classes that answer WM_GETTEXT with a text of their own.
bool IsTextClass(std::string_view className) {
    const std::string lower = AolPrograms::AsciiLower(className);
    for (const char* c : {CN::kRichText, CN::kAolEdit, CN::kView, CN::kEdit, CN::kPlainStatic, CN::kStatic}) {
        if (lower == AolPrograms::AsciiLower(c)) return true;
    }
    return false;
}

std::vector<std::string> Items(WindowHandle list, TextBudget& budget) {
    const std::int32_t count =
        std::clamp<std::int32_t>(AolAutomation::Win().SendMessageA(list, AolAutomation::LB_GETCOUNT, 0, 0), 0,
                                 static_cast<std::int32_t>(AolAutomation::FakeClient::kMostSnapshotEntries));
    std::vector<std::string> items;
    for (std::int32_t i = 0; i < count; ++i)
        items.push_back(ListItemText(list, i, budget));
    return items;
}

// Each entry's name behind its item value, read as the library reads a member's records: the name
// record's address at offset 24 of the member record, the name from offset 6 of that, in a field of 16
// bytes. Nothing for an entry whose records cannot be read or whose name is empty.
std::vector<std::optional<std::string>> MemberNames(WindowHandle list, std::size_t entries) {
    using namespace AolAutomation;
    WindowSystem& win = Win();
    std::uint32_t processId = 0;
    win.GetWindowThreadProcessId(list, &processId);
    const UniqueProcess process = OpenUniqueProcess(win, MEMBER_READ_ACCESS, false, processId);
    std::vector<std::optional<std::string>> names(entries);
    if (!process) return names;
    for (std::size_t i = 0; i < entries; ++i) {
        const auto record = static_cast<std::uint32_t>(
            win.SendMessageA(list, LB_GETITEMDATA, static_cast<std::uint32_t>(i), 0));
        std::array<std::uint8_t, 4> pointer{};
        if (!win.ReadProcessMemory(process.get(), record + 24, pointer, nullptr)) continue;
        const std::uint32_t nameRecord =
            static_cast<std::uint32_t>(pointer[0]) | static_cast<std::uint32_t>(pointer[1]) << 8 |
            static_cast<std::uint32_t>(pointer[2]) << 16 | static_cast<std::uint32_t>(pointer[3]) << 24;
        std::array<std::uint8_t, 16> field{};
        if (!win.ReadProcessMemory(process.get(), nameRecord + 6, field, nullptr)) continue;
        std::size_t length = 0;
        while (length < field.size() && field[length] != 0)
            ++length;
        if (length > 0)
            names[i] = std::string(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(length));
    }
    return names;
}

class Capture {
  public:
    Capture(const ProcessNames& names, std::uint32_t clientProcess, WindowHandle memberList)
        : names_(names), clientProcess_(clientProcess), memberList_(memberList) {}

    // The window with everything below it; nothing when it has gone.
    std::optional<SnapshotWindow> Window(WindowHandle window) {
        AolAutomation::WindowSystem& win = AolAutomation::Win();
        SnapshotWindow w;
        w.handle = window;
        w.className = ClassOf(window);
        if (w.className.empty()) return std::nullopt;
        seen_.insert(window);
        ++windows_;
        w.caption = CaptionOf(window, budget_);
        w.visible = win.IsWindowVisible(window);
        win.GetWindowThreadProcessId(window, &w.process);
        w.client = w.process == clientProcess_;
        w.processName = ProcessName(w.process);
        if (IsTextClass(w.className)) {
            w.text = BoundedText(
                win.SendMessageA(window, AolAutomation::WM_GETTEXTLENGTH, 0, 0),
                [&](std::span<char> buffer) {
                    return win.SendMessageBufferA(window, AolAutomation::WM_GETTEXT,
                                                  static_cast<std::uint32_t>(buffer.size()), buffer);
                },
                budget_);
        }
        if (IsListClass(w.className)) w.items = Items(window, budget_);
        if (window == memberList_ && w.items) w.members = MemberNames(window, w.items->size());
        const std::size_t room = AolAutomation::FakeClient::kMostSnapshotWindows - windows_;
        for (const WindowHandle child : ChildrenOf(window, seen_, room, changed_)) {
            if (windows_ == AolAutomation::FakeClient::kMostSnapshotWindows) break;
            if (auto c = Window(child)) {
                w.children.push_back(std::move(*c));
            } else {
                changed_ = true;
            }
        }
        return w;
    }

    bool Changed() const { return changed_; }
    const TextBudget& Budget() const { return budget_; }

  private:
    std::string ProcessName(std::uint32_t process) {
        if (!names_) return {};
        auto it = processNames_.find(process);
        if (it == processNames_.end()) it = processNames_.emplace(process, names_(process)).first;
        return it->second;
    }

    const ProcessNames& names_;
    std::uint32_t clientProcess_;
    WindowHandle memberList_;
    std::set<WindowHandle> seen_;
    std::size_t windows_ = 0;
    TextBudget budget_;
    bool changed_ = false;
    std::map<std::uint32_t, std::string> processNames_;
};

std::vector<SnapshotMenuItem> Menu(AolAutomation::MenuHandle menu, int depth) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    std::vector<SnapshotMenuItem> items;
    const std::int32_t count =
        std::clamp<std::int32_t>(win.GetMenuItemCount(menu), 0,
                                 static_cast<std::int32_t>(AolAutomation::FakeClient::kMostSnapshotEntries));
    for (std::int32_t i = 0; i < count; ++i) {
        SnapshotMenuItem item;
        std::array<char, 1024> buffer{};
        const std::int32_t n =
            win.GetMenuStringA(menu, static_cast<std::uint32_t>(i), buffer, AolAutomation::MF_BYPOSITION);
        item.text.assign(buffer.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 1023)));
        const AolAutomation::MenuHandle sub = win.GetSubMenu(menu, i);
        if (sub != 0 && depth < kDeepestMenu) {
            item.subMenu = Menu(sub, depth + 1);
        } else {
            item.id = win.GetMenuItemID(menu, i);
            item.separator = sub == 0 && item.id == 0 && item.text.empty();
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Leaves out the windows below `window` that have gone since they were read, with theirs; whether any had.
bool LeaveOutGone(SnapshotWindow& window) {
    bool gone = false;
    std::erase_if(window.children, [&gone](const SnapshotWindow& child) {
        const bool there = StillThere(child.handle);
        gone = gone || !there;
        return !there;
    });
    for (SnapshotWindow& child : window.children)
        gone = LeaveOutGone(child) || gone;
    return gone;
}

}  // namespace

ClientCapture CaptureClientTree(const ProcessNames& processNames) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    ClientCapture capture;
    ClientSnapshot& snapshot = capture.snapshot;
    const WindowHandle frame = win.FindWindowA(CN::kFrame, std::nullopt);
    if (frame == 0) return capture;
    std::uint32_t clientProcess = 0;
    win.GetWindowThreadProcessId(frame, &clientProcess);
    const WindowHandle room = AolAutomation::FindChatRoom();
    const WindowHandle memberList = room == 0 ? 0 : win.FindWindowExA(room, 0, CN::kListBox, std::nullopt);
    Capture walk(processNames, clientProcess, memberList);
    snapshot.frame = walk.Window(frame);
    for (const char* dialogClass : {CN::kDialog, CN::kModal}) {
        if (const WindowHandle dialog = win.FindWindowA(dialogClass, std::nullopt)) {
            if (auto captured = walk.Window(dialog)) snapshot.dialogs.push_back(std::move(*captured));
        }
    }
    if (const AolAutomation::MenuHandle bar = win.GetMenu(frame)) snapshot.menuBar = Menu(bar, 0);
    // A window read and gone by the end is left out too, so what is saved is what is there.
    bool gone = false;
    if (snapshot.frame && !StillThere(snapshot.frame->handle)) {
        snapshot.frame.reset();
        gone = true;
    }
    if (snapshot.frame) gone = LeaveOutGone(*snapshot.frame) || gone;
    std::erase_if(snapshot.dialogs, [&gone](const SnapshotWindow& dialog) {
        const bool there = StillThere(dialog.handle);
        gone = gone || !there;
        return !there;
    });
    for (SnapshotWindow& dialog : snapshot.dialogs)
        gone = LeaveOutGone(dialog) || gone;
    capture.changed = walk.Changed() || gone;
    capture.budget = walk.Budget();
    return capture;
}

ClientSnapshot CaptureClient(const ProcessNames& processNames) {
    return CaptureClientTree(processNames).snapshot;
}

}  // namespace AolInspect
