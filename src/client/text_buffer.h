#pragma once
// Filling a caller's text buffer the way the window system does.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace AolAutomation {

// Copies at most capacity - 1 bytes of `text` and a NUL into `buffer` (never past its end); returns the
// bytes copied. A capacity of 0 copies nothing.
inline std::int32_t CopyToBuffer(std::string_view text, std::span<char> buffer, std::size_t capacity) {
    capacity = std::min(capacity, buffer.size());
    if (capacity == 0) return 0;
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::copy_n(text.begin(), n, buffer.begin());
    buffer[n] = '\0';
    return static_cast<std::int32_t>(n);
}

}  // namespace AolAutomation
