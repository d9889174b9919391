#include "apps/aolinspect/list_items.h"

#include <algorithm>

#include "client/backend.h"
#include "client/client_names.h"
#include "client/win_constants.h"

namespace AolInspect {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

bool IsListClass(std::string_view className) {
    using namespace AolAutomation::ClientNames;
    const std::string lower = Lower(className);
    return lower == Lower(kListBox) || lower == Lower(kTree) || lower == "listbox";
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
