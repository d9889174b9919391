#pragma once
// The library's locators, checked against the client as it is: each one is the library's own lookup,
// run through the tracing decorator, and what it found, or where its path broke, is read from the trace.
// A locator that finds nothing is "not open" when the window it looks for is simply not there (no
// mailbox, no instant message: no fault), and "broken" when the window it looks in is there and a step
// below it fails.

#include <functional>
#include <string>
#include <vector>

#include "apps/aolinspect/window_tree.h"
#include "client/window_handle.h"

namespace AolInspect {

struct Locator {
    std::string subsystem;
    std::string name;
    // What it looks for, in a line.
    std::string looksFor;
    // The library's lookup.
    std::function<AolAutomation::WindowHandle()> find;
    // What the window found gives a routine (the Welcome window's screen name, the room's members), when
    // it gives something.
    std::function<std::vector<std::u16string>()> gives;
    // The locator of the window this one looks in, by name; empty for the frame, which is looked for
    // among all windows.
    std::string within;
    // For a window that may simply not be open: what its absence means ("the mailbox is not open"). Empty
    // for a part that its window always has, whose absence is a fault.
    std::string whenClosed;
};

// Every locator the library's routines use, grouped by subsystem, in the order they are reported; each
// after the one it looks in.
std::vector<Locator> LibraryLocators();

enum class LocatorState { Holds, NotOpen, Broken };

struct LocatorCheck {
    std::string subsystem;
    std::string name;
    std::string looksFor;
    LocatorState state = LocatorState::Broken;
    AolAutomation::WindowHandle found = 0;
    std::string path;                // the window found, as the tree names it
    std::string caption;             // Windows-1252
    std::vector<std::string> gives;  // UTF-8
    bool givesSomething = false;
    // Not open: which window is not there and what that means ("the mailbox is not open").
    std::string notOpen;
    // Broken: where the path broke, "AOL Toolbar > _AOL_Toolbar > _AOL_Combobox: no such child".
    std::string broke;
};

// Runs each locator against the installed window system, with the tree's windows named by their paths.
// A locator whose window is not open is not open too; one whose window is broken is broken.
std::vector<LocatorCheck> CheckLocators(const std::vector<Locator>& locators,
                                        const std::vector<TreeWindow>& tree);

// Where a lookup path broke, from the record of the lookups a locator made; "not found" when no lookup
// came back empty.
std::string WherePathBroke(const std::vector<std::string>& calls);

}  // namespace AolInspect
