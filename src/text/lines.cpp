#include "text/lines.h"

#include <algorithm>
#include <cstddef>

namespace AolAutomation {

std::int32_t LineCount(std::u16string_view text) {
    if (text.empty()) return 0;
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), u'\r')) + 1;
}

std::u16string GetLine(std::u16string_view text, std::int32_t lineNumber) {
    if (lineNumber < 1 || text.empty()) return {};

    // Find where the line starts: just after the (lineNumber - 1)-th CR.
    std::size_t start = 0;
    for (std::int32_t crsToSkip = lineNumber - 1; crsToSkip > 0; --crsToSkip) {
        const std::size_t cr = text.find(u'\r', start);
        if (cr == std::u16string_view::npos) return {};  // fewer lines than lineNumber
        start = cr + 1;
    }

    const std::size_t cr = text.find(u'\r', start);
    if (lineNumber == 1 && cr == std::u16string_view::npos) return std::u16string(text);

    const std::u16string_view piece =
        text.substr(start, cr == std::u16string_view::npos ? std::u16string_view::npos : cr - start);
    std::u16string line;
    line.reserve(piece.size());
    for (const char16_t c : piece) {
        if (c != u'\n') line.push_back(c);
    }
    return line;
}

}  // namespace AolAutomation
