#include "apps/aolinspect/locators.h"

#include <algorithm>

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
    for (const Locator& locator : locators) {
        LocatorCheck check;
        check.subsystem = locator.subsystem;
        check.name = locator.name;
        check.looksFor = locator.looksFor;
        trace.Clear();
        check.found = locator.find();
        if (check.found == 0) {
            check.broke = WherePathBroke(trace.Calls());
        } else {
            for (const TreeWindow& window : tree) {
                if (window.handle != check.found) continue;
                check.path = window.path;
                check.caption = window.caption;
            }
            if (locator.gives) {
                check.givesSomething = true;
                check.gives = Utf8(locator.gives());
            }
        }
        checks.push_back(std::move(check));
    }
    return checks;
}

std::vector<Locator> LibraryLocators() {
    using namespace AolAutomation;
    std::vector<Locator> all = {
        {"client", "frame", "the top-level \"AOL Frame25\"", ClientFrame, nullptr},
        {"client", "MDI area", "the frame's \"MDIClient\"", MdiClientArea, nullptr},
        {"chat", "chat room",
         "the topmost \"AOL Child\" with \"RICHCNTL\", \"_AOL_Listbox\", \"_AOL_Icon\" and \"_AOL_Static\" "
         "children",
         FindChatRoom, nullptr},
        {"chat", "room input box", "the chat room's second \"RICHCNTL\"",
         [] { return ChatInputBox(FindChatRoom()); }, nullptr},
        {"chat", "member list", "the chat room's \"_AOL_Listbox\"",
         [] { return RoomMemberList(FindChatRoom()); }, nullptr},
        {"chat", "member window",
         "the topmost \"AOL Child\" with \"_AOL_Checkbox\", \"_AOL_Static\", \"_AOL_Glyph\" and two "
         "\"_AOL_Icon\"",
         FindMemberWindow, nullptr},
        {"navigation", "toolbar", "\"AOL Toolbar\" > \"_AOL_Toolbar\" in the frame", ClientToolbar, nullptr},
        {"navigation", "keyword box", "the toolbar's \"_AOL_Combobox\" > \"Edit\"", KeywordBox, nullptr},
        {"im", "instant-message window",
         "the topmost \"AOL Child\" whose caption has \"Instant Message\" after at most two characters",
         FindIMWindow, GetIMSender},
        {"im", "Send Instant Message window", "the \"AOL Child\" captioned \"Send Instant Message\"",
         [] { return SendIMWindow::In(MdiClientArea()); }, nullptr},
        {"mail", "mailbox", "the first \"AOL Child\" whose first \"_AOL_TabControl\" has an \"_AOL_TabPage\"",
         FindMailbox, nullptr},
        {"mail", "mailbox page 1 list", "the \"_AOL_Tree\" of the mailbox's first \"_AOL_TabPage\"",
         [] { return MailboxPageList(1); }, nullptr},
        {"mail", "mailbox page 2 list", "the \"_AOL_Tree\" of the mailbox's second \"_AOL_TabPage\"",
         [] { return MailboxPageList(2); }, nullptr},
        {"mail", "mailbox page 3 list", "the \"_AOL_Tree\" of the mailbox's third \"_AOL_TabPage\"",
         [] { return MailboxPageList(3); }, nullptr},
        {"mail", "mailbox remove icon", "the mailbox's 7th \"_AOL_Icon\"",
         [] { return MailboxRemoveIcon(FindMailbox()); }, nullptr},
        {"mail", "Incoming/Saved Mail window", "the \"AOL Child\" captioned \"Incoming/Saved Mail\"",
         FindIncomingMail, nullptr},
        {"mail", "Incoming/Saved Mail list", "that window's \"_AOL_Tree\"", IncomingMailList, nullptr},
        {"mail", "mail being written",
         "the first \"AOL Child\" with an \"_AOL_Static\" captioned \"Send Now\"", FindMailToSend, nullptr},
        {"mail", "open mail", "the first \"AOL Child\" with one \"RICHCNTL\" and no combo box", FindOpenMail,
         nullptr},
        {"account", "Welcome window", "the topmost \"AOL Child\" captioned \"Welcome, \"...",
         [] { return FindWelcomeWindow(); }, UserScreenName},
    };
    // The icons the routines press, after the keyword box.
    auto at =
        std::find_if(all.begin(), all.end(), [](const Locator& l) { return l.name == "keyword box"; }) + 1;
    for (const int n : ClientNames::kToolbarIconsUsed) {
        at = all.insert(at, {"navigation", "toolbar icon " + std::to_string(n),
                             "the toolbar's \"_AOL_Icon\" number " + std::to_string(n),
                             [n] { return ToolbarIcon(n); }, nullptr}) +
             1;
    }
    return all;
}

}  // namespace AolInspect
