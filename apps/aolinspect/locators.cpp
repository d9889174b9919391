#include "apps/aolinspect/locators.h"

#include <algorithm>
#include <array>
#include <map>

#include "apps/aolinspect/text_out.h"
#include "apps/ascii_case.h"
#include "automation/account/member_profile_windows.h"
#include "automation/account/parental_controls_window.h"
#include "automation/account/preferences_window.h"
#include "automation/account/screen_name.h"
#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "automation/im/im_text.h"
#include "automation/im/im_window.h"
#include "automation/im/send_im_window.h"
#include "automation/mail/compose_controls.h"
#include "automation/mail/error_window.h"
#include "automation/mail/mail_windows.h"
#include "automation/mail/mailbox.h"
#include "automation/navigation/keyword.h"
#include "automation/navigation/toolbar_menu.h"
#include "client/backend.h"
#include "client/client_dialog.h"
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

// The most children of a window outside the tree that are named: a client that keeps making windows
// cannot keep the inspector busy.
constexpr std::size_t kMostOutsideChildren = 1024;

std::string ClassOf(AolAutomation::WindowSystem& win, WindowHandle window) {
    std::array<char, 257> className{};
    const std::int32_t n = std::clamp<std::int32_t>(win.GetClassNameA(window, className), 0, 256);
    return std::string(className.data(), static_cast<std::size_t>(n));
}

// Bounded as the tree's captions are.
std::string CaptionOf(AolAutomation::WindowSystem& win, WindowHandle window, TextBudget& budget) {
    return BoundedText(
        win.GetWindowTextLengthA(window),
        [&](std::span<char> buffer) { return win.GetWindowTextA(window, buffer); }, budget);
}

// A window the tree does not hold (a top-level window of the client beside its frame) and its direct
// children, named as the tree names the frame and the windows below it: by class, a class that occurs more
// than once among siblings with its position. Read from `win`, beneath the trace, so the reads are not
// taken for a locator's lookups. Gives the windows it named.
std::vector<WindowHandle> NameOutside(AolAutomation::WindowSystem& win, WindowHandle window,
                                      std::map<WindowHandle, TreeWindow>& named, TextBudget& budget) {
    TreeWindow top;
    top.handle = window;
    top.path = ClassOf(win, window);
    top.caption = CaptionOf(win, window, budget);
    named[window] = top;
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
        if (named.try_emplace(child, part).second) added.push_back(child);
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

std::vector<LocatorCheck> CheckLocators(const std::vector<Locator>& locators,
                                        const std::vector<TreeWindow>& tree) {
    AolAutomation::WindowSystem& beneath = AolAutomation::Win();
    AolAutomation::TracingWindowSystem trace(beneath);
    trace.SetRecordClockAndDelivery(false);
    // Only the lookups tell where a path broke; the texts read are not formatted, so a client of many
    // long captions costs the check no more than the lookups.
    trace.SetLookupsOnly(true);
    // The tree's windows, and those beside it that a locator finds (the client's dialogs and modal windows).
    std::map<WindowHandle, TreeWindow> named;
    TextBudget outsideTexts;
    for (const TreeWindow& window : tree) {
        trace.NameHandle(window.handle, window.path);
        named[window.handle] = window;
    }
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
            if (!named.contains(check.found)) {
                for (const WindowHandle handle : NameOutside(beneath, check.found, named, outsideTexts))
                    trace.NameHandle(handle, named[handle].path);
            }
            check.path = named[check.found].path;
            check.caption = named[check.found].caption;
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

}  // namespace

std::vector<Locator> LibraryLocators() {
    using namespace AolAutomation;
    const std::string frame = "frame", mdi = "MDI area", capitals = "MDI area as \"MDICLIENT\"",
                      dialog = "America Online dialog", room = "chat room", member = "member window",
                      toolbar = "toolbar", im = "instant-message window",
                      sendIM = "Send Instant Message window", mailbox = "mailbox",
                      incoming = "Incoming/Saved Mail window", error = "Error window",
                      request = "Get a Member's Profile window", profile = "Member Profile window",
                      controls = "Parental Controls window", modal = "client modal window",
                      preferences = "Preferences window", mailPreferences = "Mail Preferences window";
    std::vector<Locator> all = {
        {"client", frame, "the top-level \"AOL Frame25\"", ClientFrame, nullptr, "",
         "the client is not running"},
        {"client", mdi, "the frame's \"MDIClient\"", MdiClientArea, nullptr, frame, ""},
        {"client", capitals, "the same window looked up by its class in capitals", MdiClientAreaInCapitals,
         nullptr, frame, ""},
        {"client", dialog, "the top-level \"#32770\" captioned \"America Online\"", FindClientDialog, nullptr,
         frame, "no America Online dialog is open"},
        {"client", "dialog OK button", "the dialog's \"Button\" captioned \"OK\"",
         [] { return DialogOkButton(FindClientDialog()); }, nullptr, dialog, "the dialog has no OK button"},
        {"client", "dialog No button", "the dialog's \"Button\" captioned \"&No\"",
         [] { return DialogNoButton(FindClientDialog()); }, nullptr, dialog, "the dialog has no No button"},
        {"chat", room,
         "the topmost \"AOL Child\" with \"RICHCNTL\", \"_AOL_Listbox\", \"_AOL_Icon\" and \"_AOL_Static\" "
         "children",
         FindChatRoom, nullptr, mdi, "no chat room is open"},
        {"chat", "room input box", "the chat room's second \"RICHCNTL\"",
         [] { return ChatInputBox(FindChatRoom()); }, nullptr, room, ""},
        {"chat", "member list", "the chat room's \"_AOL_Listbox\"",
         [] { return RoomMemberList(FindChatRoom()); }, RoomMembers, room, ""},
        {"chat", member,
         "the topmost \"AOL Child\" with \"_AOL_Checkbox\", \"_AOL_Static\", \"_AOL_Glyph\" and two "
         "\"_AOL_Icon\"",
         FindMemberWindow, nullptr, mdi, "no member window is open"},
        {"chat", "member window check box", "the member window's \"_AOL_Checkbox\"",
         [] { return MemberWindowCheckBox(FindMemberWindow()); }, nullptr, member, ""},
        {"navigation", toolbar, "\"AOL Toolbar\" > \"_AOL_Toolbar\" in the frame", ClientToolbar, nullptr,
         frame, ""},
        {"navigation", "keyword box", "the toolbar's \"_AOL_Combobox\" > \"Edit\"", KeywordBox, nullptr,
         toolbar, ""},
        {"navigation", "popup menu", "the first top-level \"#32768\", when it is of the frame's process",
         FindPopupMenu, nullptr, frame, "no popup menu of the client's is open"},
        {"im", im,
         "the topmost \"AOL Child\" whose caption has \"Instant Message\" after at most two characters",
         FindIMWindow, One<GetIMSender>, mdi, "no instant message is open"},
        {"im", "instant-message conversation", "the instant message's first \"RICHCNTL\"",
         [] { return IMConversationBox(FindIMWindow()); }, nullptr, im, ""},
        {"im", "instant-message reply box", "the instant message's second \"RICHCNTL\"",
         [] { return IMReplyBox(FindIMWindow()); }, nullptr, im, ""},
        {"im", "instant-message send icon", "the instant message's 9th \"_AOL_Icon\"",
         [] { return IMSendIcon(FindIMWindow()); }, nullptr, im, ""},
        {"im", sendIM, "the \"AOL Child\" captioned \"Send Instant Message\"",
         [] { return SendIMWindow::In(MdiClientArea()); }, nullptr, mdi,
         "no Send Instant Message window is open"},
        {"im", "Send Instant Message box", "that window's first \"RICHCNTL\"",
         [] { return SendIMWindow::MessageBoxOf(SendIMWindow::In(MdiClientArea())); }, nullptr, sendIM, ""},
        {"im", "Send Instant Message send icon", "that window's 9th \"_AOL_Icon\"",
         [] { return SendIMWindow::SendIconOf(SendIMWindow::In(MdiClientArea())); }, nullptr, sendIM, ""},
        {"im", "Send Instant Message availability icon", "that window's 10th \"_AOL_Icon\"",
         [] { return SendIMWindow::AvailabilityIconOf(SendIMWindow::In(MdiClientArea())); }, nullptr, sendIM,
         ""},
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
        {"mail", "Write Mail window", "the \"AOL Child\" captioned \"Write Mail\"", FindWriteMail, nullptr,
         mdi, "no Write Mail window is open"},
        {"mail", "Write Mail recipients field", "that window's first \"_AOL_Edit\"",
         [] { return LookUpCompose(FindWriteMail()).to; }, nullptr, "Write Mail window", ""},
        {"mail", "Write Mail subject field", "that window's third \"_AOL_Edit\"",
         [] { return LookUpCompose(FindWriteMail()).subject; }, nullptr, "Write Mail window", ""},
        {"mail", "Write Mail text", "that window's \"RICHCNTL\"",
         [] { return LookUpCompose(FindWriteMail()).body; }, nullptr, "Write Mail window", ""},
        {"mail", "Write Mail send icon", "that window's 14th \"_AOL_Icon\"",
         [] { return LookUpCompose(FindWriteMail()).fourteenthIcon; }, nullptr, "Write Mail window", ""},
        {"mail", "open mail forward icon", "the open mail's 7th \"_AOL_Icon\"",
         [] { return OpenMailForwardIcon(FindOpenMail()); }, nullptr, "open mail", ""},
        {"mail", error, "the \"AOL Child\" captioned \"Error\"", FindErrorWindow, ErrorNames, mdi,
         "no Error window is open"},
        {"mail", "Error view", "the Error window's \"_AOL_View\"",
         [] { return ErrorView(FindErrorWindow()); }, nullptr, error, ""},
        {"account", "Welcome window", "the topmost \"AOL Child\" captioned \"Welcome, \"...",
         [] { return FindWelcomeWindow(); }, One<UserScreenName>, mdi,
         "no Welcome window is open (not signed on)"},
        {"account", request, "the \"AOL Child\" captioned \"Get a Member's Profile\"",
         [] { return FindProfileRequest(MdiClientArea()); }, nullptr, mdi,
         "no Get a Member's Profile window is open"},
        {"account", "profile name box", "the request window's first \"_AOL_Edit\"",
         [] { return ProfileNameBox(FindProfileRequest(MdiClientArea())); }, nullptr, request, ""},
        {"account", "profile request icon", "the request window's first \"_AOL_Icon\"",
         [] { return ProfileRequestIcon(FindProfileRequest(MdiClientArea())); }, nullptr, request, ""},
        {"account", profile, "the \"AOL Child\" captioned \"Member Profile\"",
         [] { return FindMemberProfile(MdiClientArea()); }, nullptr, mdi, "no Member Profile window is open"},
        {"account", "Member Profile view", "the profile window's first \"_AOL_View\"",
         [] { return MemberProfileView(FindMemberProfile(MdiClientArea())); }, nullptr, profile, ""},
        {"account", controls, "the \"AOL Child\" captioned \"Parental Controls\"",
         [] { return FindParentalControls(MdiClientAreaInCapitals()); }, nullptr, capitals,
         "no Parental Controls window is open"},
        {"account", "Parental Controls icon", "that window's first \"_AOL_Icon\"",
         [] { return ParentalControlsIcon(FindParentalControls(MdiClientAreaInCapitals())); }, nullptr,
         controls, ""},
        {"account", modal, "the first top-level \"_AOL_Modal\", whatever its caption", FindClientModal,
         nullptr, frame, "no modal window of the client is open"},
        {"account", "modal window text", "the modal window's first \"_AOL_Static\"",
         [] { return ClientModalText(FindClientModal()); }, nullptr, modal, ""},
        {"account", preferences, "the \"AOL Child\" captioned \"Preferences\"",
         [] { return FindPreferences(MdiClientAreaInCapitals()); }, nullptr, capitals,
         "no Preferences window is open"},
        {"account", "Preferences mail icon", "that window's third \"_AOL_Icon\"",
         [] { return PreferencesMailIcon(FindPreferences(MdiClientAreaInCapitals())); }, nullptr, preferences,
         ""},
        {"account", mailPreferences, "the top-level \"_AOL_Modal\" captioned \"Mail Preferences\"",
         FindMailPreferences, nullptr, frame, "no Mail Preferences window is open"},
        {"account", "Mail Preferences apply icon", "that window's first \"_AOL_icon\"",
         [] { return MailPreferencesApplyIcon(FindMailPreferences()); }, nullptr, mailPreferences, ""},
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
