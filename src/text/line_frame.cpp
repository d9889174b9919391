#include "text/line_frame.h"

#include <cstddef>

namespace AolAutomation {

std::vector<std::u16string> SplitLines(std::u16string_view text) {
    std::vector<std::u16string> lines(1);
    for (const char16_t c : text) {
        if (c == u'\r') {
            lines.emplace_back();
        } else if (c != u'\n') {
            lines.back().push_back(c);
        }
    }
    return lines;
}

std::u16string JoinLines(const std::vector<std::u16string>& lines) {
    std::size_t length = 0;
    for (const std::u16string& line : lines)
        length += line.size() + 2;
    std::u16string joined;
    joined.reserve(length);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined.append(u"\r\n");
        joined.append(lines[i]);
    }
    return joined;
}

}  // namespace AolAutomation
