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

ListItems ReadListItems(AolAutomation::WindowHandle list) {
    AolAutomation::WindowSystem& win = AolAutomation::Win();
    ListItems items;
    items.count = std::max(win.SendMessageA(list, AolAutomation::LB_GETCOUNT, 0, 0), 0);
    for (std::int32_t i = 0; i < std::min(items.count, kMostListItems); ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        const std::int32_t length = win.SendMessageA(list, AolAutomation::LB_GETTEXTLEN, index, 0);
        if (length < 0 || length > kLongestListItem) {
            items.texts.emplace_back();
            continue;
        }
        std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
        const std::int32_t copied = win.SendMessageBufferA(list, AolAutomation::LB_GETTEXT, index, buffer);
        buffer.resize(static_cast<std::size_t>(std::clamp(copied, 0, length)));
        items.texts.push_back(std::move(buffer));
    }
    return items;
}

}  // namespace AolInspect
