#include "apps/aolinspect/capture.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "apps/aolinspect/list_items.h"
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

// The longest text taken from one window, and the deepest menu followed.
constexpr std::int32_t kLongestText = 65535;
constexpr int kDeepestMenu = 8;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The classes that answer WM_GETTEXT with a text of their own.
bool IsTextClass(std::string_view className) {
    const std::string lower = Lower(className);
    for (const char* c : {CN::kRichText, CN::kAolEdit, CN::kView, CN::kEdit, CN::kPlainStatic, CN::kStatic}) {
        if (lower == Lower(c)) return true;
    }
    return false;
}

// A length that lies is only a size to ask for; the copy is bounded by what comes back.
std::string Bounded(std::int32_t length, const std::function<std::int32_t(std::span<char>)>& read) {
    length = std::clamp<std::int32_t>(length, 0, kLongestText);
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    buffer.resize(static_cast<std::size_t>(std::clamp(read(buffer), 0, length)));
    return buffer;
}

std::string ClassOf(WindowHandle window) {
    std::array<char, 257> buffer{};
    const std::int32_t n = AolAutomation::Win().GetClassNameA(window, buffer);
    return std::string(buffer.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 256)));
}

std::vector<std::string> Items(WindowHandle list) {
    using namespace AolAutomation;
    WindowSystem& win = Win();
    const std::int32_t count =
        std::clamp<std::int32_t>(win.SendMessageA(list, LB_GETCOUNT, 0, 0), 0,
                                 static_cast<std::int32_t>(FakeClient::kMostSnapshotEntries));
    std::vector<std::string> items;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        const std::int32_t length = win.SendMessageA(list, LB_GETTEXTLEN, index, 0);
        if (length < 0 || length > kLongestListItem) {
            items.emplace_back();
            continue;
        }
        items.push_back(Bounded(length, [&](std::span<char> buffer) {
            return win.SendMessageBufferA(list, LB_GETTEXT, index, buffer);
        }));
    }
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

    SnapshotWindow Window(WindowHandle window) {
        AolAutomation::WindowSystem& win = AolAutomation::Win();
        seen_.insert(window);
        ++windows_;
        SnapshotWindow w;
        w.handle = window;
        w.className = ClassOf(window);
        w.caption = Bounded(win.GetWindowTextLengthA(window),
                            [&](std::span<char> buffer) { return win.GetWindowTextA(window, buffer); });
        w.visible = win.IsWindowVisible(window);
        win.GetWindowThreadProcessId(window, &w.process);
        w.client = w.process == clientProcess_;
        w.processName = ProcessName(w.process);
        if (IsTextClass(w.className)) {
            w.text = Bounded(
                win.SendMessageA(window, AolAutomation::WM_GETTEXTLENGTH, 0, 0), [&](std::span<char> buffer) {
                    return win.SendMessageBufferA(window, AolAutomation::WM_GETTEXT,
                                                  static_cast<std::uint32_t>(buffer.size()), buffer);
                });
        }
        if (IsListClass(w.className)) w.items = Items(window);
        if (window == memberList_ && w.items) w.members = MemberNames(window, w.items->size());
        for (WindowHandle child = win.FindWindowExA(window, 0, std::nullopt, std::nullopt);
             child != 0 && windows_ < AolAutomation::FakeClient::kMostSnapshotWindows;
             child = win.FindWindowExA(window, child, std::nullopt, std::nullopt)) {
            if (seen_.count(child) != 0) break;
            w.children.push_back(Window(child));
        }
        return w;
    }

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

}  // namespace

ClientSnapshot CaptureClient(const ProcessNames& processNames) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    ClientSnapshot snapshot;
    const WindowHandle frame = win.FindWindowA(CN::kFrame, std::nullopt);
    if (frame == 0) return snapshot;
    std::uint32_t clientProcess = 0;
    win.GetWindowThreadProcessId(frame, &clientProcess);
    const WindowHandle room = AolAutomation::FindChatRoom();
    const WindowHandle memberList = room == 0 ? 0 : win.FindWindowExA(room, 0, CN::kListBox, std::nullopt);
    Capture capture(processNames, clientProcess, memberList);
    snapshot.frame = capture.Window(frame);
    for (const char* dialogClass : {CN::kDialog, CN::kModal}) {
        if (const WindowHandle dialog = win.FindWindowA(dialogClass, std::nullopt))
            snapshot.dialogs.push_back(capture.Window(dialog));
    }
    if (const AolAutomation::MenuHandle bar = win.GetMenu(frame)) snapshot.menuBar = Menu(bar, 0);
    return snapshot;
}

}  // namespace AolInspect
