#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "text/text_assertions.h"

namespace AolAutomation {
namespace {

using Testing::SameText;

TEST(NumberText, WritesDecimalWithAMinusAndNothingElse) {
    struct Case {
        std::int64_t value;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {0, u"0"},
        {7, u"7"},
        {-12, u"-12"},
        {1000, u"1000"},  // no thousands separator, whatever the locale
        {2147483648, u"2147483648"},
        {std::numeric_limits<std::int64_t>::max(), u"9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), u"-9223372036854775808"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameText(NumberText(c.value), c.expected)) << c.value;
}

}  // namespace
}  // namespace AolAutomation
