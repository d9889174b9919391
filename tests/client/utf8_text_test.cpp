#include "client/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/side_by_side.h"

namespace AolAutomation {
namespace {

TEST(Utf8Text, EachInvalidSequenceIsOneReplacementAndTheNextByteStartsAfresh) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {"ASCII", "gone fishing", u"gone fishing"},
        {"two, three and four bytes", "caf\xC3\xA9 \xE2\x80\xB9\xE2\x80\xBA \xF0\x9F\x98\x80",
         u"caf\u00E9 \u2039\u203A \U0001F600"},
        {"the largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a Windows-1252 byte in a word", "caf\xE9 au lait", u"caf\uFFFD au lait"},
        {"a lead byte at the end", "caf\xC3", u"caf\uFFFD"},
        {"a three-byte sequence cut after two", "a\xE2\x80z", u"a\uFFFDz"},
        {"a four-byte sequence cut by a new lead", "\xF0\x9F\x98\xC3\xA9", u"\uFFFD\u00E9"},
        {"stray continuation bytes, one each", "a\x80\xBFz", u"a\uFFFD\uFFFDz"},
        {"an over-long slash", "\xC0\xAF/", u"\uFFFD\uFFFD/"},
        {"an over-long three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"an encoded lone surrogate", "\xED\xA0\x80x", u"\uFFFD\uFFFD\uFFFDx"},
        {"an encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bytes no sequence starts with", "\xF5\xFF\xFE", u"\uFFFD\uFFFD\uFFFD"},
        {"a NUL is a character", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases) {
        const std::u16string decoded = FromUtf8(c.bytes);
        EXPECT_EQ(TestSupport::Printable(decoded), TestSupport::Printable(c.text)) << c.what;
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            const char16_t u = decoded[i];
            const bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
            const bool paired =
                high && i + 1 < decoded.size() && decoded[i + 1] >= 0xDC00 && decoded[i + 1] <= 0xDFFF;
            EXPECT_TRUE((!high && !low) || paired) << c.what << ": a lone surrogate at " << i;
            if (paired) ++i;
        }
    }
}

TEST(Utf8Text, EncodingKeepsPairsAndReplacesLoneSurrogates) {
    const std::u16string text = u"caf\u00E9 \u2039 \U0001F600";
    EXPECT_EQ(ToUtf8(text), "caf\xC3\xA9 \xE2\x80\xB9 \xF0\x9F\x98\x80");
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(ToUtf8(std::u16string(u"a") + char16_t(0xD83D) + u"b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xDE00))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace AolAutomation
