#include "text/replace_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "text/letter_case.h"
#include "text/text_assertions.h"

namespace AolAutomation {
namespace {

using Testing::Escaped;
using Testing::SameText;

struct ReplaceCase {
    std::u16string_view text;
    std::u16string_view find;
    std::u16string_view replacement;
    std::u16string_view expected;
};

void ExpectReplaced(const ReplaceCase& c) {
    std::u16string text(c.text);
    const std::u16string& returned = ReplaceText(text, c.find, c.replacement);
    const std::string context =
        "text " + Escaped(c.text) + " find " + Escaped(c.find) + " replacement " + Escaped(c.replacement);
    EXPECT_EQ(&returned, &text) << "returns the caller's variable, " << context;
    EXPECT_TRUE(SameText(text, c.expected)) << context;
}

TEST(ReplaceText, IgnoresCaseInTheSearchOnly) {
    const ReplaceCase cases[] = {
        {u"Hello World hello", u"hello", u"Bye", u"Bye World Bye"},
        {u"ABC", u"b", u"x", u"AxC"},
        {u"abCd abcD aBCD", u"abcd", u"-", u"- - -"},
        {u"\u0152UVRE \u0153uvre", u"\u0153UVRE", u"work", u"work work"},
        {u"\u00C0 la \u00E0", u"\u00E0", u"a", u"a la a"},
    };
    for (const ReplaceCase& c : cases)
        ExpectReplaced(c);
}

TEST(ReplaceText, OccurrencesNeverOverlapAndReplacementsAreNotSearchedAgain) {
    const ReplaceCase cases[] = {
        {u"aaa", u"aa", u"b", u"ba"},
        {u"abab", u"ab", u"a", u"aa"},
        {u"aXa", u"x", u"xx", u"axxa"},
        {u"aaaa", u"a", u"A", u"AAAA"},
        {u"aab", u"ab", u"a", u"aa"},    // the new "aa" is not looked at again
        {u"aaab", u"aab", u"-", u"a-"},  // a partial match that fails and restarts one later
        {u"abababc", u"ababc", u"-", u"ab-"},
        // After "aAbaaa" fails on "b", the search must fall back to "aa" and not to "a".
        {u"aAbaaabAaaa", u"AABAAAA", u"-", u"aAba-"},
        {u"xyxyx", u"xyx", u"xyx", u"xyxyx"},
    };
    for (const ReplaceCase& c : cases)
        ExpectReplaced(c);
}

TEST(ReplaceText, DeletesWithEmptyReplacementAndHandlesLineBreaks) {
    const ReplaceCase cases[] = {
        {u"a-b--c-", u"-", u"", u"abc"},
        {u"a\r\nb\r\n", u"\r\n", u" ", u"a b "},
        {u"a\r\nb", u"\n", u"", u"a\rb"},
        {u"xx", u"xx", u"", u""},
    };
    for (const ReplaceCase& c : cases)
        ExpectReplaced(c);
}

TEST(ReplaceText, WithoutAnOccurrenceTheTextComesBackUnchanged) {
    const ReplaceCase cases[] = {
        {u"", u"x", u"y", u""},          {u"abc", u"z", u"y", u"abc"},
        {u"abc", u"abcd", u"y", u"abc"}, {u"abc", u"", u"y", u"abc"},       // an empty find matches nothing
        {u"ab", u"ba", u"y", u"ab"},     {u"xxab", u"abc", u"y", u"xxab"},  // the text ends inside a partial
                                                                            // match
    };
    for (const ReplaceCase& c : cases)
        ExpectReplaced(c);
}

TEST(ReplaceText, FindOrReplacementMayBeTheCallersOwnText) {
    std::u16string text = u"ab";
    EXPECT_TRUE(SameText(ReplaceText(text, text, u"x"), u"x"));

    text = u"ab";
    EXPECT_TRUE(SameText(ReplaceText(text, u"A", text), u"abb"));
}

// The routine as first described: rebuild the text at every occurrence and search the lowered new text
// again from just after the inserted replacement.
std::u16string ReplaceStepByStep(std::u16string text, std::u16string_view find,
                                 std::u16string_view replacement) {
    const std::u16string lowFind = LowerCaseText(find);
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = LowerCaseText(text).find(lowFind, from);
        if (at == std::u16string::npos) return text;
        text = text.substr(0, at) + std::u16string(replacement) + text.substr(at + find.size());
        from = at + replacement.size();
    }
}

// Texts of few distinct letters, in both cases, so that partial and self-overlapping matches are
// frequent; the narrow alphabet (a and A only) gives the long repetitive finds that make the search fall
// back to a shorter partial match.
std::u16string RandomText(std::mt19937& random, std::size_t length, bool narrow) {
    static constexpr char16_t kLetters[] = {u'a', u'A', u'b', u'B', u'\u00C0', u'\u00E0', u'x'};
    std::uniform_int_distribution<std::size_t> pick(0, narrow ? 2 : std::size(kLetters) - 1);
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(kLetters[pick(random)]);
    return text;
}

TEST(ReplaceText, AgreesWithTheStepByStepRebuildOnRandomTexts) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> shortLength(0, 30);
    std::uniform_int_distribution<std::size_t> findLength(1, 8);
    std::uniform_int_distribution<std::size_t> replacementLength(0, 3);
    for (int round = 0; round < 4000; ++round) {
        const bool narrow = round % 2 == 0;
        // Now and then a long text.
        const std::size_t length =
            round % 100 == 0 ? 4200 + static_cast<std::size_t>(round / 100) : shortLength(random);
        const std::u16string text = RandomText(random, length, narrow);
        const std::u16string find = RandomText(random, findLength(random), narrow);
        const std::u16string replacement = RandomText(random, replacementLength(random), narrow);

        std::u16string caller = text;
        ReplaceText(caller, find, replacement);
        const std::u16string expected = ReplaceStepByStep(text, find, replacement);
        ASSERT_TRUE(SameText(caller, expected)) << "text " << Escaped(text) << " find " << Escaped(find)
                                                << " replacement " << Escaped(replacement);
    }
}

}  // namespace
}  // namespace AolAutomation
