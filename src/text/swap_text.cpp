#include "text/swap_text.h"

#include <cstddef>
#include <utility>

namespace AolAutomation {

std::u16string& SwapText(std::u16string& text, std::u16string_view first, std::u16string_view second) {
    if (first.empty() || second.empty()) return text;
    if (first.size() < second.size()) std::swap(first, second);

    // Every inserted string is skipped, so the scan only ever reads the original text; the result is
    // assembled in a separate buffer.
    std::u16string result;
    bool swapped = false;
    std::size_t copiedUpTo = 0;
    const std::u16string_view original = text;
    std::size_t i = 0;
    while (i < original.size()) {
        const std::u16string_view rest = original.substr(i);
        std::u16string_view found;
        std::u16string_view other;
        if (rest.starts_with(first)) {
            found = first;
            other = second;
        } else if (rest.starts_with(second)) {
            found = second;
            other = first;
        } else {
            ++i;
            continue;
        }
        if (!swapped) {
            result.reserve(original.size());
            swapped = true;
        }
        result.append(original.substr(copiedUpTo, i - copiedUpTo));
        result.append(other);
        i += found.size();
        copiedUpTo = i;
    }

    if (!swapped) return text;
    result.append(original.substr(copiedUpTo));
    text = std::move(result);
    return text;
}

}  // namespace AolAutomation
