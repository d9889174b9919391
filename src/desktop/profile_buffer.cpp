#include "desktop/profile_buffer.h"

#include <algorithm>

namespace AolAutomation {

std::uint32_t FillProfileBuffer(std::string_view value, std::span<char> buffer) {
    if (buffer.empty()) return 0;
    const std::size_t count = std::min(value.size(), buffer.size() - 1);
    std::copy_n(value.begin(), count, buffer.begin());
    buffer[count] = '\0';
    return static_cast<std::uint32_t>(count);
}

}  // namespace AolAutomation
