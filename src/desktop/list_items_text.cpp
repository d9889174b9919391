#include "desktop/list_items_text.h"

namespace AolAutomation {

std::u16string ListItemsText(ProgramList& list) {
    if (list.ItemText(0).empty()) return {};
    std::u16string text;
    const std::int32_t count = list.ItemCount();
    for (std::int32_t index = 0; index < count; ++index) {
        text += u'(';
        text += list.ItemText(index);
        text += u"), ";
    }
    if (text.size() >= 2) text.resize(text.size() - 2);
    return text;
}

}  // namespace AolAutomation
