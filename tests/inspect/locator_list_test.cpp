// The library's one list of locators, which the inspector reports: every window-finding routine of the
// library is a listed locator's lookup, each locator comes after the one it looks in, and each is either a
// window that may not be open or a part of one.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/aolctl/routine_table.h"
#include "automation/library_locators.h"

namespace AolAutomation {
namespace {

// Routines that give a window handle without being a locator's lookup: the generic n-th-child walks any
// routine builds on, a routine that opens a window and gives the area it opens in, and lookups of a
// listed window in a window the caller found before (the list has the lookup from the desktop), and
// aolctl's lookups of any program's windows by class and caption, which name no window of the client's.
const std::set<std::string> kNotLocators = {
    "NthChild",      "NextChild",   "SendIMWindow::OpenFor", "MailboxPageListOf",
    "ErrorWindowIn", "WriteMailIn", "FindTopWindow",         "FindChildWindow",
};

TEST(LocatorList, EveryRoutineThatFindsAWindowIsAListedLocatorsLookup) {
    std::set<std::string> lookups;
    for (const Locator* locator : LibraryLocators())
        if (!locator->routine.empty()) lookups.insert(std::string(locator->routine));
    std::vector<std::string> unlisted;
    std::set<std::string> handleRoutines;
    for (const AolCtl::Routine& routine : AolCtl::Routines()) {
        if (routine.result != AolCtl::ResultKind::Handle) continue;
        const std::string name(routine.name);
        handleRoutines.insert(name);
        if (!lookups.contains(name) && !kNotLocators.contains(name)) unlisted.push_back(name);
    }
    EXPECT_EQ(unlisted, std::vector<std::string>{});
    // A locator names a routine there is, and the routines left out are there too.
    for (const std::string& name : lookups)
        EXPECT_TRUE(handleRoutines.contains(name)) << name;
    for (const std::string& name : kNotLocators)
        EXPECT_TRUE(handleRoutines.contains(name)) << name;
}

// The inspector states a locator from the one it looks in, so that one must be listed, and earlier; it
// reports the names and groups by subsystem, so names are told apart and a subsystem is not split.
TEST(LocatorList, EachLocatorFollowsTheOneItLooksInUnderItsOwnNameWithOneLookup) {
    std::map<const Locator*, std::size_t> seen;
    std::set<std::string> names, subsystemsDone;
    std::string subsystem;
    for (const Locator* locator : LibraryLocators()) {
        const std::string name(locator->name);
        EXPECT_TRUE(names.insert(name).second) << "two locators named " << name;
        if (locator->within != nullptr) {
            EXPECT_TRUE(seen.contains(locator->within)) << name << " comes before " << locator->within->name;
        }
        EXPECT_NE(locator->find == nullptr, locator->in == nullptr) << name << " has one lookup";
        if (locator->in != nullptr) {
            EXPECT_NE(locator->within, nullptr) << name << " looks in a window";
        }
        EXPECT_FALSE(locator->looksFor.empty()) << name;
        if (locator->subsystem != subsystem) {
            EXPECT_TRUE(subsystemsDone.insert(std::string(locator->subsystem)).second)
                << locator->subsystem << " is split at " << name;
            subsystem = locator->subsystem;
        }
        seen.emplace(locator, seen.size());
    }
    // Only the frame is looked for among all windows.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const auto& entry) { return entry.first->within == nullptr; }),
              1);
}

}  // namespace
}  // namespace AolAutomation
