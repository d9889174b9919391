#include "apps/aolinspect/locators.h"

#include <algorithm>
#include <map>

#include "apps/aolinspect/text_out.h"
#include "automation/account/screen_name.h"
#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "automation/im/im_text.h"
#include "automation/im/im_window.h"
#include "automation/im/send_im_window.h"
#include "automation/mail/mail_windows.h"
#include "automation/mail/mailbox.h"
#include "automation/navigation/keyword.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/client_tree.h"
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

std::vector<LocatorCheck> CheckLocators(const std::vector<Locator>& locators,
                                        const std::vector<TreeWindow>& tree) {
    AolAutomation::TracingWindowSystem trace(AolAutomation::Win());
    trace.SetRecordClockAndDelivery(false);
    for (const TreeWindow& window : tree)
        trace.NameHandle(window.handle, window.path);
    AolAutomation::ScopedWindowSystem guard(trace);

    std::vector<LocatorCheck> checks;
    std::map<std::string, std::size_t> byName;
    for (const Locator& locator : locators) {
        LocatorCheck check;
        check.subsystem = locator.subsystem;
        check.name = locator.name;
        check.looksFor = locator.looksFor;
        trace.Clear();
        check.found = locator.find();
        const auto owner = byName.find(locator.within);
        const LocatorCheck* within = owner == byName.end() ? nullptr : &checks[owner->second];
        if (check.found != 0) {
            check.state = LocatorState::Holds;
            for (const TreeWindow& window : tree) {
                if (window.handle != check.found) continue;
                check.path = window.path;
                check.caption = window.caption;
            }
            if (locator.gives) {
                check.givesSomething = true;
                for (const std::u16string& given : locator.gives())
                    check.gives.push_back(Utf8(given));
            }
        } else if (within != nullptr && within->state == LocatorState::NotOpen) {
            check.state = LocatorState::NotOpen;
            check.notOpen = within->notOpen;
        } else if ((within == nullptr || within->state == LocatorState::Holds) &&
                   !locator.whenClosed.empty()) {
            check.state = LocatorState::NotOpen;
            check.notOpen = locator.whenClosed;
        } else {
            check.state = LocatorState::Broken;
            check.broke = WherePathBroke(trace.Calls());
        }
        byName[locator.name] = checks.size();
        checks.push_back(std::move(check));
    }
    return checks;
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

// One text as a list of one.
template <std::u16string (*Read)()>
std::vector<std::u16string> One() {
    return {Read()};
}

}  // namespace

std::vector<Locator> LibraryLocators() {
    using namespace AolAutomation;
    const std::string frame = "frame", mdi = "MDI area", room = "chat room", toolbar = "toolbar",
                      mailbox = "mailbox", incoming = "Incoming/Saved Mail window";
    std::vector<Locator> all = {
        {"client", frame, "the top-level \"AOL Frame25\"", ClientFrame, nullptr, "",
         "the client is not running"},
        {"client", mdi, "the frame's \"MDIClient\"", MdiClientArea, nullptr, frame, ""},
        {"chat", room,
         "the topmost \"AOL Child\" with \"RICHCNTL\", \"_AOL_Listbox\", \"_AOL_Icon\" and \"_AOL_Static\" "
         "children",
         FindChatRoom, nullptr, mdi, "no chat room is open"},
        {"chat", "room input box", "the chat room's second \"RICHCNTL\"",
         [] { return ChatInputBox(FindChatRoom()); }, nullptr, room, ""},
        {"chat", "member list", "the chat room's \"_AOL_Listbox\"",
         [] { return RoomMemberList(FindChatRoom()); }, RoomMembers, room, ""},
        {"chat", "member window",
         "the topmost \"AOL Child\" with \"_AOL_Checkbox\", \"_AOL_Static\", \"_AOL_Glyph\" and two "
         "\"_AOL_Icon\"",
         FindMemberWindow, nullptr, mdi, "no member window is open"},
        {"navigation", toolbar, "\"AOL Toolbar\" > \"_AOL_Toolbar\" in the frame", ClientToolbar, nullptr,
         frame, ""},
        {"navigation", "keyword box", "the toolbar's \"_AOL_Combobox\" > \"Edit\"", KeywordBox, nullptr,
         toolbar, ""},
        {"im", "instant-message window",
         "the topmost \"AOL Child\" whose caption has \"Instant Message\" after at most two characters",
         FindIMWindow, One<GetIMSender>, mdi, "no instant message is open"},
        {"im", "Send Instant Message window", "the \"AOL Child\" captioned \"Send Instant Message\"",
         [] { return SendIMWindow::In(MdiClientArea()); }, nullptr, mdi,
         "no Send Instant Message window is open"},
        {"mail", mailbox, "the first \"AOL Child\" whose first \"_AOL_TabControl\" has an \"_AOL_TabPage\"",
         FindMailbox, nullptr, mdi, "the mailbox is not open"},
        {"mail", "mailbox page 1 list", "the \"_AOL_Tree\" of the mailbox's first \"_AOL_TabPage\"",
         [] { return MailboxPageList(1); }, nullptr, mailbox, ""},
        {"mail", "mailbox page 2 list", "the \"_AOL_Tree\" of the mailbox's second \"_AOL_TabPage\"",
         [] { return MailboxPageList(2); }, nullptr, mailbox, ""},
        {"mail", "mailbox page 3 list", "the \"_AOL_Tree\" of the mailbox's third \"_AOL_TabPage\"",
         [] { return MailboxPageList(3); }, nullptr, mailbox, ""},
        {"mail", "mailbox remove icon", "the mailbox's 7th \"_AOL_Icon\"",
         [] { return MailboxRemoveIcon(FindMailbox()); }, nullptr, mailbox, ""},
        {"mail", incoming, "the \"AOL Child\" captioned \"Incoming/Saved Mail\"", FindIncomingMail, nullptr,
         mdi, "no Incoming/Saved Mail window is open"},
        {"mail", "Incoming/Saved Mail list", "that window's \"_AOL_Tree\"", IncomingMailList, nullptr,
         incoming, ""},
        {"mail", "mail being written",
         "the first \"AOL Child\" with an \"_AOL_Static\" captioned \"Send Now\"", FindMailToSend, nullptr,
         mdi, "no mail is being written"},
        {"mail", "open mail", "the first \"AOL Child\" with one \"RICHCNTL\" and no combo box", FindOpenMail,
         nullptr, mdi, "no mail is open"},
        {"account", "Welcome window", "the topmost \"AOL Child\" captioned \"Welcome, \"...",
         [] { return FindWelcomeWindow(); }, One<UserScreenName>, mdi,
         "no Welcome window is open (not signed on)"},
    };
    // The icons the routines press, after the keyword box.
    auto at =
        std::find_if(all.begin(), all.end(), [](const Locator& l) { return l.name == "keyword box"; }) + 1;
    for (const int n : ClientNames::kToolbarIconsUsed) {
        at = all.insert(at, {"navigation", "toolbar icon " + std::to_string(n),
                             "the toolbar's \"_AOL_Icon\" number " + std::to_string(n),
                             [n] { return ToolbarIcon(n); }, nullptr, toolbar, ""}) +
             1;
    }
    return all;
}

}  // namespace AolInspect
