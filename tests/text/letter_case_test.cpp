#include "text/letter_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_assertions.h"

namespace AolAutomation {
namespace {

using Testing::Escaped;
using Testing::SameText;

TEST(LetterCase, LowersLettersOfManyScripts) {
    struct Case {
        char16_t upper;
        char16_t lower;
    };
    const Case cases[] = {
        {u'A', u'a'},
        {u'Z', u'z'},
        // Windows-1252 letters beyond ASCII.
        {u'\u00C0', u'\u00E0'},
        {u'\u00DE', u'\u00FE'},
        {u'\u0160', u'\u0161'},
        {u'\u0152', u'\u0153'},
        {u'\u0178', u'\u00FF'},
        {u'\u017D', u'\u017E'},
        // Greek, Cyrillic, Armenian, Georgian, Cherokee, full-width and Roman numerals.
        {u'\u03A3', u'\u03C3'},
        {u'\u0414', u'\u0434'},
        {u'\u0531', u'\u0561'},
        {u'\u10A0', u'\u2D00'},
        {u'\u13A0', u'\uAB70'},
        {u'\uFF21', u'\uFF41'},
        {u'\u216B', u'\u217B'},
        // Mappings far from the character itself, in both directions.
        {u'\u0130', u'\u0069'},
        {u'\u212A', u'\u006B'},
        {u'\u2126', u'\u03C9'},
        {u'\u1E9E', u'\u00DF'},
        {u'\u023A', u'\u2C65'},
        {u'\uA7AE', u'\u026A'},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameText(std::u16string(1, LowerCaseChar(c.upper)), std::u16string(1, c.lower)))
            << "upper " << Escaped(std::u16string(1, c.upper));
    }
}

TEST(LetterCase, LeavesCharactersWithoutLowerCaseAlone) {
    std::u16string unchanged = u"az09@[`{~\u00D7\u00DF\u00E0\u00FF\u00A6\u00AF\u03C3\u2018\u20AC\u4E2D\uFFFF";
    unchanged += {char16_t{0xD801}, char16_t{0xDC00}};  // the halves of U+10400, which has a lower case
    EXPECT_TRUE(SameText(LowerCaseText(unchanged), unchanged));
}

TEST(LetterCase, AsciiChangesOnlyCapitals) {
    for (char16_t c = 0; c < 0x80; ++c) {
        const char16_t expected = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
        EXPECT_EQ(static_cast<int>(LowerCaseChar(c)), static_cast<int>(expected)) << "code " << int{c};
    }
}

TEST(LetterCase, LoweringTwiceChangesNothingMore) {
    for (std::uint32_t code = 0; code <= 0xFFFF; ++code) {
        const char16_t once = LowerCaseChar(static_cast<char16_t>(code));
        ASSERT_EQ(static_cast<int>(LowerCaseChar(once)), static_cast<int>(once)) << "code " << code;
    }
}

TEST(LetterCase, TextKeepsItsLength) {
    const std::u16string text = u"\u00C0\u0130\u212AB\r\n";
    EXPECT_TRUE(SameText(LowerCaseText(text), u"\u00E0ikb\r\n"));
}

std::u16string VariantsText(char16_t lower) {
    const CaseVariants variants = CaseVariantsOf(lower);
    return std::u16string(variants.chars.data(), variants.count);
}

TEST(CaseVariants, ListEveryCharacterThatLowersToTheGivenOne) {
    struct Case {
        char16_t lower;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u'a', u"aA"},
        {u'k', u"kK\u212A"},
        {u'i', u"iI\u0130"},
        {u'\u00DF', u"\u00DF\u1E9E"},
        {u'\u01C6', u"\u01C6\u01C4\u01C5"},
        {u'-', u"-"},
        {u'A', u""},  // not its own lower-case form
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameText(VariantsText(c.lower), c.expected))
            << "lower " << Escaped(std::u16string(1, c.lower));
    }
}

TEST(CaseVariants, AgreeWithLoweringOnTheWholePlane) {
    for (std::uint32_t code = 0; code <= 0xFFFF; ++code) {
        const char16_t c = static_cast<char16_t>(code);
        const std::u16string variants = VariantsText(LowerCaseChar(c));
        ASSERT_NE(variants.find(c), std::u16string::npos) << "code " << code;
        for (const char16_t variant : VariantsText(c)) {
            ASSERT_EQ(static_cast<int>(LowerCaseChar(variant)), static_cast<int>(c)) << "code " << code;
        }
    }
}

}  // namespace
}  // namespace AolAutomation
