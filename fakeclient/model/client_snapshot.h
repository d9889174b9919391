#pragma once
// A client's window tree as captured from a running client: what the inspector saves and the snapshot
// client plays back. Texts are the client's own bytes (Windows-1252).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace AolAutomation::FakeClient {

// The version of the snapshot format this program writes and reads.
inline constexpr std::uint32_t kSnapshotVersion = 1;

// One window, with its children in the window system's sibling order, topmost first.
struct SnapshotWindow {
    std::uint32_t handle = 0;  // as captured; played back where the host can give it
    std::string className;     // its class name
    std::string caption;       // its caption, as GetWindowText gives it
    bool visible = true;       // whether it was shown
    // Whether the window belongs to the client's process (the frame's).
    bool client = true;
    std::uint32_t process = 0;  // as captured
    std::string processName;    // as captured; empty when it could not be told
    // What WM_GETTEXT gave, for the classes that answer it (edits, views, statics).
    std::optional<std::string> text;
    // A list's entries as the list-box messages gave them, for the list classes.
    std::optional<std::vector<std::string>> items;
    // For the room's member list: each entry's name as read from the client's memory through its item
    // value, by the member-record layout the library reads; nothing for an entry whose records could not
    // be read.
    std::optional<std::vector<std::optional<std::string>>> members;
    std::vector<SnapshotWindow> children;  // its children, topmost first
    // Equal when every field is.
    friend bool operator==(const SnapshotWindow&, const SnapshotWindow&) = default;
};

// An entry of the menu bar or of one of its menus: a command with its identifier, a separator (no text,
// identifier 0), or a submenu with its entries.
struct SnapshotMenuItem {
    std::string text;        // as the menu stores it: "&" markers, a tab before an accelerator
    std::uint32_t id = 0;    // a command's identifier, as WM_COMMAND carries it; 0 for the others
    bool separator = false;  // a separator line
    std::optional<std::vector<SnapshotMenuItem>> subMenu;  // a submenu's entries
    // Equal when every field is.
    friend bool operator==(const SnapshotMenuItem&, const SnapshotMenuItem&) = default;
};

// The whole capture.
struct ClientSnapshot {
    std::uint32_t version = kSnapshotVersion;  // the format's version it was read as

    // The frame with everything under it; nothing when no client was running.
    std::optional<SnapshotWindow> frame;
    // The client's top-level dialogs ("#32770", "_AOL_Modal"), as the library finds them.
    std::vector<SnapshotWindow> dialogs;
    // The frame's menu bar.
    std::vector<SnapshotMenuItem> menuBar;
    // Equal when every field is.
    friend bool operator==(const ClientSnapshot&, const ClientSnapshot&) = default;
};

}  // namespace AolAutomation::FakeClient
