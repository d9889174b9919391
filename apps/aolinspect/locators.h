#pragma once
// The library's locators, checked against the client as it is: each one is the library's own lookup,
// run through the tracing decorator, and what it found, or where its path broke, is read from the trace.
// A locator that finds nothing is "not open" when the window it looks for is simply not there (no
// mailbox, no instant message: no fault), and "broken" when the window it looks in is there and a step
// below it fails.

#include <span>
#include <string>
#include <vector>

#include "apps/aolinspect/window_tree.h"
#include "client/locator.h"
#include "client/window_handle.h"

namespace AolInspect {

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

// Runs each locator (the library's, AolAutomation::LibraryLocators()) against the installed window
// system, with the tree's windows named by their paths. A locator whose window is not open is not open
// too; one whose window is broken is broken. What a window found gives a routine (the Welcome window's
// screen name, the room's members) is read for the locators that give something.
std::vector<LocatorCheck> CheckLocators(std::span<const AolAutomation::Locator* const> locators,
                                        const std::vector<TreeWindow>& tree);

// Where a lookup path broke, from the record of the lookups a locator made; "not found" when no lookup
// came back empty.
std::string WherePathBroke(const std::vector<std::string>& calls);

}  // namespace AolInspect
