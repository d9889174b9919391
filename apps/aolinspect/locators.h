#pragma once
// The library's locators, checked against the client as it is: each one is the library's own lookup,
// run through the tracing decorator, and what it found, or where its path broke, is read from the trace.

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
    // What the window found gives a routine (the Welcome window's screen name), when it gives something.
    std::function<std::u16string()> gives;
};

// Every locator the library's routines use, grouped by subsystem, in the order they are reported.
std::vector<Locator> LibraryLocators();

struct LocatorCheck {
    std::string subsystem;
    std::string name;
    std::string looksFor;
    AolAutomation::WindowHandle found = 0;
    std::string path;     // the window found, as the tree names it
    std::string caption;  // Windows-1252
    std::string gives;    // UTF-8; empty when the locator gives nothing
    bool givesSomething = false;
    // Where the path broke, when nothing was found: "AOL Toolbar > _AOL_Toolbar > _AOL_Combobox: no such
    // child".
    std::string broke;
};

// Runs each locator against the installed window system, with the tree's windows named by their paths.
std::vector<LocatorCheck> CheckLocators(const std::vector<Locator>& locators,
                                        const std::vector<TreeWindow>& tree);

// Where a lookup path broke, from the record of the lookups a locator made; "not found" when no lookup
// came back empty.
std::string WherePathBroke(const std::vector<std::string>& calls);

}  // namespace AolInspect
