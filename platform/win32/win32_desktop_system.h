#pragma once
// The desktop helpers' platform on Windows: kernel32's file search, attributes, files and private-profile
// calls and winmm's sound and media calls, reached by name at run time.
// The existence search skips hidden files, system files and folders, which the platform's search returns
// too. A whole-file write goes to a new temporary file of a unique short name in the target's folder, which
// then replaces the target (ReplaceFileA, keeping its attributes and access rights) or, for a new file, is
// renamed to it; so a failed save leaves the old file whole, and a leftover file of an earlier save is never
// in the way; the next save in that folder removes such files that a killed save left, since a running
// save holds its own open without sharing. A read-only file is not replaced. The attribute read gives 0
// for a file with no attributes (the platform says "normal").
// Only files on disk are read (GetFileType): a device name (CON, AUX, NUL, COM1, LPT1, com1.txt) or a
// "\\.\" path is refused before anything is opened. No file past kLargestReadFile is read, and no save or
// settings write makes one; no exception leaves a call (a file that cannot be held in memory is refused).

#include <memory>

#include "desktop/desktop_system.h"

namespace AolAutomation::Win32 {

class Win32DesktopSystem final : public DesktopSystem {
  public:
    Win32DesktopSystem();
    ~Win32DesktopSystem() override;
    Win32DesktopSystem(const Win32DesktopSystem&) = delete;
    Win32DesktopSystem& operator=(const Win32DesktopSystem&) = delete;

    // Whether every function was found in the system's libraries.
    bool Complete() const;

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
    struct Api;
    std::unique_ptr<Api> api_;
};

}  // namespace AolAutomation::Win32
