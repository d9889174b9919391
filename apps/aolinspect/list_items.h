#pragma once
// The entries of the client's lists (the room's member list, the mailbox's trees), as the list-box
// messages give them: LB_GETCOUNT, then LB_GETTEXTLEN and LB_GETTEXT for each entry. Only windows of the
// classes that answer those messages are asked, as another class may read the same numbers otherwise.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "apps/aolinspect/window_reads.h"
#include "client/window_handle.h"

namespace AolInspect {

// The most entries read from one list, and the longest entry text taken.
inline constexpr std::int32_t kMostListItems = 200;
inline constexpr std::int32_t kLongestListItem = 1024;

// Whether windows of the class are lists that answer the list-box messages ("_AOL_Listbox", "_AOL_Tree",
// "ListBox"), letter case ignored.
bool IsListClass(std::string_view className);

struct ListItems {
    // The count the list gave (0 when it gave less).
    std::int32_t count = 0;
    // The first entries' texts, Windows-1252, at most kMostListItems; an entry whose length is below 0 or
    // above kLongestListItem reads as empty.
    std::vector<std::string> texts;
};

// The list's entries, their texts taken from `budget`.
ListItems ReadListItems(AolAutomation::WindowHandle list, TextBudget& budget);

// The text of the entry at `index`, taken from `budget`: empty for an entry whose length is below 0 or above
// kLongestListItem.
std::string ListItemText(AolAutomation::WindowHandle list, std::int32_t index, TextBudget& budget);

}  // namespace AolInspect
