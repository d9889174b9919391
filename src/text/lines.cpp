#include "text/lines.h"

#include <algorithm>
#include <cstddef>

namespace AolAutomation {

namespace {

std::u16string WithoutLineFeeds(std::u16string_view piece) {
    std::u16string line;
    line.reserve(piece.size());
    for (const char16_t c : piece) {
        if (c != u'\n') line.push_back(c);
    }
    return line;
}

}  // namespace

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

    return WithoutLineFeeds(
        text.substr(start, cr == std::u16string_view::npos ? std::u16string_view::npos : cr - start));
}

std::vector<std::u16string> AllLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    if (text.empty()) return lines;
    std::size_t cr = text.find(u'\r');
    if (cr == std::u16string_view::npos) {
        lines.emplace_back(text);
        return lines;
    }
    for (std::size_t start = 0;; start = cr + 1, cr = text.find(u'\r', start)) {
        if (cr == std::u16string_view::npos) {
            lines.push_back(WithoutLineFeeds(text.substr(start)));
            return lines;
        }
        lines.push_back(WithoutLineFeeds(text.substr(start, cr - start)));
    }
}

}  // namespace AolAutomation
