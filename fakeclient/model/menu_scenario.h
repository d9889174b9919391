#pragma once
// What a test asks of the client double's menus and the account windows they open: menus item by item, the
// commands run, and how the client answers profile requests, its Parental Controls window and its
// Preferences.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace AolAutomation::FakeClient {

// An item of a menu: a command with its identifier, a separator, or an item that opens a submenu. On a
// menu bar, an entry that opens a submenu drops it down, and a command entry runs at once.
struct MenuItem {
    // What an item is: a command, a separator line, or an item that opens a submenu.
    enum class Kind : std::uint32_t { Command, Separator, SubMenu };
    // What this item is.
    Kind kind = Kind::Command;
    // As the menu stores it: "&" markers and a tab before any accelerator text.
    std::string text;
    // A command's identifier, as WM_COMMAND carries it; 0 for the other kinds.
    std::uint32_t identifier = 0;
    // A submenu's items, in order; empty for the other kinds.
    std::vector<MenuItem> items;
    // Equal when every field is, the submenu's items included.
    friend bool operator==(const MenuItem&, const MenuItem&) = default;

    // A command item with its text and identifier.
    static MenuItem Command(std::string text, std::uint32_t identifier) {
        return {Kind::Command, std::move(text), identifier, {}};
    }
    // A separator: no text, no identifier.
    static MenuItem Separator() { return {Kind::Separator, {}, 0, {}}; }
    // An item with its text that opens a submenu of `items`.
    static MenuItem SubMenu(std::string text, std::vector<MenuItem> items) {
        return {Kind::SubMenu, std::move(text), 0, std::move(items)};
    }
};

// How the client answers a click on the Get a Member's Profile window's icon for one screen name.
struct ProfileReaction {
    // What the click brings.
    enum class Answer : std::uint32_t {
        // The Member Profile window, its view showing the profile.
        Profile,
        // The "America Online" dialog with an "OK" button: the member has no profile.
        NoProfile,
        // The dialog and then the profile window, in one turn of the client.
        Both,
        // Nothing at all.
        Nothing,
    };
    // What the click brings for this screen name.
    Answer answer = Answer::Profile;
    // The view's text as it fills in: the first with the window, each next one `stepSeconds` later.
    std::vector<std::string> viewSteps;
    // From the click to the answer, in seconds.
    double delaySeconds = 0;
    // Between one of the view's texts and the next, in seconds.
    double stepSeconds = 0.5;
    // Equal when every field is.
    friend bool operator==(const ProfileReaction&, const ProfileReaction&) = default;
};

// How the client's Parental Controls window, opened by its keyword link, behaves.
struct ParentalControlsReaction {
    // From the link to the window.
    double windowDelaySeconds = 0.3;
    // Clicks of the window's first icon until a modal window comes; 0: it never comes.
    std::uint32_t clicksNeeded = 1;
    // The modal's text, as for an account that may set parental controls ("Set Parental Controls") or not.
    std::string modalText = "Set Parental Controls";
    // How long the modal's text stays empty after the modal comes.
    double textDelaySeconds = 0;
    // Equal when every field is.
    friend bool operator==(const ParentalControlsReaction&, const ParentalControlsReaction&) = default;
};

// How the client's Preferences window behaves.
struct PreferencesReaction {
    // The labels "General", "Mail", "Font" and "Marketing" come one after another, this far apart, the
    // first this long after the window.
    double labelSeconds = 0.3;
    // Clicks of the window's third icon until the "Mail Preferences" modal window comes; 0: it never comes.
    std::uint32_t clicksNeeded = 1;
    // The modal's check boxes as the client has them, in order.
    std::vector<bool> checkBoxes = {true, false, true, false, true, true};
    // Equal when every field is.
    friend bool operator==(const PreferencesReaction&, const PreferencesReaction&) = default;
};

// The client's menus, as a test sets and reads them.
class MenuScenario {
  public:
    virtual ~MenuScenario() = default;

    // The frame's menu bar from now on, in place of the client's own.
    virtual void SetMenuBar(const std::vector<MenuItem>& bar) = 0;
    // The identifiers of the latest commands the client ran (at most kCommandsKept), from its menu bar or a
    // popup menu, oldest first.
    virtual std::vector<std::uint32_t> CommandsRun() = 0;
    // How many commands the client has run in all, counting on from 0 after 2^32 - 1, so a reader that
    // follows them takes the latest (count - count it saw) of CommandsRun().
    virtual std::uint32_t CommandsRunCount() = 0;
    // The commands CommandsRun() keeps: a long run forgets the older ones.
    static constexpr std::size_t kCommandsKept = 1024;
};

// The account windows the menus open, as a test sets how they answer and reads what they applied.
class AccountScenario {
  public:
    virtual ~AccountScenario() = default;

    // How the client answers a profile request for `screenName`; for a name with none set, the dialog.
    virtual void SetProfile(const std::string& screenName, const ProfileReaction& reaction) = 0;
    // How the client answers the Parental Controls link from now on; before this, it ignores it.
    virtual void SetParentalControlsReaction(const ParentalControlsReaction& reaction) = 0;
    // How the client's Preferences window behaves from now on; before this, as a PreferencesReaction
    // left as it is made.
    virtual void SetPreferencesReaction(const PreferencesReaction& reaction) = 0;
    // The check-box states the Mail Preferences window's icon applied, once per press, oldest first.
    virtual std::vector<std::vector<bool>> MailPreferencesApplied() = 0;
};

}  // namespace AolAutomation::FakeClient

// The menus' rows: one per operation of MenuScenario above, with its result, name, parameters and the names
// passed on, from which the proxies for a client on another thread or in another process and that process's
// side of the control channel are made. A new operation is a declaration above, a row here and what the model
// does for it.
#define AOL_MENU_OPERATIONS(X)                                     \
    X(void, SetMenuBar, (const std::vector<MenuItem>& bar), (bar)) \
    X(std::vector<std::uint32_t>, CommandsRun, (), ())             \
    X(std::uint32_t, CommandsRunCount, (), ())
// The rows of the account windows' operations, as those of the menus' above.
#define AOL_ACCOUNT_OPERATIONS(X)                                                                \
    X(void, SetProfile, (const std::string& screenName, const ProfileReaction& reaction),        \
      (screenName, reaction))                                                                    \
    X(void, SetParentalControlsReaction, (const ParentalControlsReaction& reaction), (reaction)) \
    X(void, SetPreferencesReaction, (const PreferencesReaction& reaction), (reaction))           \
    X(std::vector<std::vector<bool>>, MailPreferencesApplied, (), ())
