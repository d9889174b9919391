#include "platform/tui/chat_markup.h"

#include <array>

#include "text/chat_markup.h"

namespace AolIdle::Tui {

namespace {

// The colours a terminal shows for its sixteen, as the usual VGA palette has them.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace

Colour NearestColour(std::uint32_t rgb) {
    auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    std::size_t best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
        long distance = 0;
        for (int shift : {16, 8, 0}) {
            const long d = channel(rgb, shift) - channel(kPalette[i], shift);
            distance += d * d;
        }
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<Colour>(best);
}

std::vector<StyledRow> RenderChatMarkup(std::u16string_view line, const Style& base) {
    std::vector<StyledRow> rows;
    for (const AolAutomation::MarkupRow& row : AolAutomation::ReadChatMarkup(line)) {
        StyledRow& styled = rows.emplace_back();
        for (const AolAutomation::MarkupRun& run : row) {
            Style style = base;
            if (run.style.colour) style.foreground = NearestColour(*run.style.colour);
            if (run.style.background) style.background = NearestColour(*run.style.background);
            style.bold = run.style.bold;
            style.italic = run.style.italic;
            style.underline = run.style.underline;
            for (char16_t c : run.text)
                styled.push_back(StyledChar{c, style});
        }
    }
    return rows;
}

}  // namespace AolIdle::Tui
