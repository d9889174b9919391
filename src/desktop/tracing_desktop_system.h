#pragma once
// A desktop that forwards every call to another and records it, with its arguments and result, as one line
// of text such as `FindFile("a.txt") = "a.txt"`.

#include <string>
#include <vector>

#include "desktop/desktop_system.h"

namespace AolAutomation {

// The desktop that records every call made on it and hands it on to another; tests compare the lines.
class TracingDesktopSystem final : public DesktopSystem {
  public:
    // Forwards to inner, which must outlive this desktop. Starts with no calls recorded.
    explicit TracingDesktopSystem(DesktopSystem& inner) : inner_(inner) {}

    // Every call recorded since construction or the last Clear, one line each, oldest first.
    const std::vector<std::string>& Calls() const { return calls_; }
    // Forgets the calls recorded so far.
    void Clear() { calls_.clear(); }

    std::optional<std::string> FindFile(const std::string& path) override;
    std::uint32_t ReadAttributes(const std::string& path) override;
    bool WriteAttributes(const std::string& path, std::uint32_t attributes) override;
    std::optional<std::string> ReadWholeFile(const std::string& path) override;
    bool WriteWholeFile(const std::string& path, const std::string& bytes) override;
    std::uint32_t ReadProfileValue(const std::string& section, const std::string& key,
                                   const std::string& defaultValue, std::span<char> buffer,
                                   const std::string& fileName) override;
    bool WriteProfileValue(const std::string& section, const std::string& key, const std::string& value,
                           const std::string& fileName) override;
    void PlayWaveSound(const std::string& path, std::uint32_t flags) override;
    void SendMediaCommand(const std::string& command) override;

  private:
    DesktopSystem& inner_;
    std::vector<std::string> calls_;
};

}  // namespace AolAutomation
