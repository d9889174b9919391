#pragma once
// A desktop with no files: every search finds nothing, every read fails, every write is refused, and
// nothing sounds.

#include "desktop/desktop_system.h"

namespace AolAutomation {

// A desktop to install where nothing may touch the platform: no files, no settings, no sound. A profile
// read gives its default value.
class NullDesktopSystem final : public DesktopSystem {
  public:
    std::optional<std::string> FindFile(const std::string&) override { return std::nullopt; }
    std::uint32_t ReadAttributes(const std::string&) override { return kNoAttributes; }
    bool WriteAttributes(const std::string&, std::uint32_t) override { return false; }
    std::optional<std::string> ReadWholeFile(const std::string&) override { return std::nullopt; }
    bool WriteWholeFile(const std::string&, const std::string&) override { return false; }
    std::uint32_t ReadProfileValue(const std::string&, const std::string&, const std::string& defaultValue,
                                   std::span<char> buffer, const std::string&) override;
    bool WriteProfileValue(const std::string&, const std::string&, const std::string&,
                           const std::string&) override {
        return false;
    }
    void PlayWaveSound(const std::string&, std::uint32_t) override {}
    void SendMediaCommand(const std::string&) override {}
};

}  // namespace AolAutomation
