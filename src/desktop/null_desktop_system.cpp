#include "desktop/null_desktop_system.h"

#include "desktop/profile_buffer.h"

namespace AolAutomation {

std::uint32_t NullDesktopSystem::ReadProfileValue(const std::string&, const std::string&,
                                                  const std::string& defaultValue, std::span<char> buffer,
                                                  const std::string&) {
    return FillProfileBuffer(defaultValue, buffer);
}

}  // namespace AolAutomation
