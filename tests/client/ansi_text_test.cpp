#include "client/ansi_text.h"

#include <gtest/gtest.h>

namespace AolAutomation {
namespace {

TEST(AnsiText, EveryByteSurvivesARoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(ToAnsi(FromAnsi(byte)), byte) << "byte " << b;
    }
}

TEST(AnsiText, DecorativeCharactersAreSingleBytes) {
    struct Case {
        char16_t character;
        unsigned char byte;
    };
    const Case cases[] = {{u'\u2039', 0x8B}, {u'\u203A', 0x9B}, {u'\u00B9', 0xB9}, {u'\u00B7', 0xB7},
                          {u'\u00BA', 0xBA}, {u'\u20AC', 0x80}, {u'\u0178', 0x9F}, {u'\u0152', 0x8C}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToAnsi(std::u16string(1, c.character)), std::string(1, static_cast<char>(c.byte)))
            << "U+" << std::hex << static_cast<int>(c.character);
        EXPECT_EQ(FromAnsi(std::string(1, static_cast<char>(c.byte))), std::u16string(1, c.character));
    }
}

TEST(AnsiText, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(ToAnsi(u"a\u0100b\u4E2D\U0001F600"), "a?b???");
}

}  // namespace
}  // namespace AolAutomation
