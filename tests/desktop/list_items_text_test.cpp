// A list box's items as one text of bracketed items.

#include <gtest/gtest.h>

#include "desktop/list_items_text.h"
#include "support/memory_controls.h"

namespace AolAutomation {
namespace {

TEST(ListItemsTextTest, Table) {
    struct Row {
        std::vector<std::u16string> items;
        std::u16string text;
    };
    const Row rows[] = {
        {{u"a", u"b", u"c"}, u"(a), (b), (c)"},
        {{u"a"}, u"(a)"},
        {{}, u""},
        {{u"", u"b"}, u""},
        {{u"a", u""}, u"(a), ()"},
        {{u"(x), y", u" "}, u"((x), y), ( )"},
    };
    for (const Row& row : rows) {
        Testing::MemoryList list(row.items);
        EXPECT_EQ(ListItemsText(list), row.text);
    }
}

}  // namespace
}  // namespace AolAutomation
