#include "apps/aolinspect/list_items.h"

#include <algorithm>

#include "apps/ascii_case.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/win_constants.h"

namespace AolInspect {

bool IsListClass(std::string_view className) {
    using namespace AolAutomation::ClientNames;
    const std::string lower = AolPrograms::AsciiLower(className);
    return lower == AolPrograms::AsciiLower(kListBox) || lower == AolPrograms::AsciiLower(kTree) ||
           lower == "listbox";
}

std::string ListItemText(AolAutomation::WindowHandle list, std::int32_t index, TextBudget& budget) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    const auto entry = static_cast<std::uint32_t>(index);
    const std::int32_t length = win.SendMessageA(list, AolAutomation::LB_GETTEXTLEN, entry, 0);
    if (length < 0 || length > kLongestListItem) return {};
    return BoundedText(
        length,
        [&](std::span<char> buffer) {
            return win.SendMessageBufferA(list, AolAutomation::LB_GETTEXT, entry, buffer);
        },
        budget);
}

ListItems ReadListItems(AolAutomation::WindowHandle list, TextBudget& budget) {
    ListItems items;
    items.count = std::max(AolAutomation::Win().SendMessageA(list, AolAutomation::LB_GETCOUNT, 0, 0), 0);
    for (std::int32_t i = 0; i < std::min(items.count, kMostListItems); ++i)
        items.texts.push_back(ListItemText(list, i, budget));
    return items;
}

}  // namespace AolInspect
