#pragma once
// What a scenario gives the client double for its menus and the account windows they open: menus item by
// item, and how the client answers profile requests, its Parental Controls window and its Preferences.

#include <cstdint>
#include <string>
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
};

}  // namespace AolAutomation::FakeClient
