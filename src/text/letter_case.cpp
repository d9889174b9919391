#include "text/letter_case.h"

#include <algorithm>

#include "text/lower_case_table.h"

namespace AolAutomation {

using LowerCaseTable::Lowered;

char16_t LowerCaseChar(char16_t c) {
    return Lowered(c);
}

void LowerCaseChars(const char16_t* source, std::size_t count, char16_t* destination) {
    for (std::size_t i = 0; i < count; ++i)
        destination[i] = Lowered(source[i]);
}

std::u16string LowerCaseText(std::u16string_view text) {
    std::u16string lowered(text.size(), u'\0');
    LowerCaseChars(text.data(), text.size(), lowered.data());
    return lowered;
}

CaseVariants CaseVariantsOf(char16_t lower) {
    CaseVariants variants;
    if (Lowered(lower) == lower) variants.chars[variants.count++] = lower;
    const LowerCaseTable::CasePair* const first = LowerCaseTable::kCasePairs;
    const LowerCaseTable::CasePair* const last = first + LowerCaseTable::kCasePairCount;
    const auto [from, to] =
        std::equal_range(first, last, LowerCaseTable::CasePair{lower, 0},
                         [](const LowerCaseTable::CasePair& a, const LowerCaseTable::CasePair& b) {
                             return a.lower < b.lower;
                         });
    for (auto pair = from; pair != to && variants.count < variants.chars.size(); ++pair) {
        variants.chars[variants.count++] = pair->source;
    }
    return variants;
}

}  // namespace AolAutomation
