#pragma once
// The desktop helpers' platform in memory, for tests: files with their bytes and attributes, folders, the
// settings files in the private-profile format, and a log of the sounds and media commands it was given.
// Paths are Windows paths ("C:\a\b.txt"), matched ignoring letter case; the folder "C:" is always there.
// A name without a folder given to the settings calls lives in "C:\WINDOWS", as the platform's do.
// Like the platform: a read-only file cannot be written; writing a file sets its archive bit; a file
// larger than kLargestReadFile is not read; a file can be made unreadable or unwritable to stand for a
// failing disk.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop/desktop_system.h"

namespace AolAutomation::Testing {

class MemoryDesktopSystem final : public DesktopSystem {
  public:
    MemoryDesktopSystem();

    // The ground a test lays.
    void AddFolder(const std::string& path);
    void AddFile(const std::string& path, std::string bytes, std::uint32_t attributes = kAttributeArchive);
    void FailReads(const std::string& path) { failReads_.insert(Key(path)); }
    void FailWrites(const std::string& path) { failWrites_.insert(Key(path)); }

    // What a test looks at: none for a path that names no file.
    std::optional<std::string> Bytes(const std::string& path) const;
    std::uint32_t Attributes(const std::string& path) const;
    // "sound <path> <flags>" and "media <command>", in order.
    const std::vector<std::string>& SoundLog() const { return soundLog_; }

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
    struct Entry {
        std::string path;  // as first written
        std::string bytes;
        std::uint32_t attributes = kAttributeArchive;
    };
    static std::string Key(const std::string& path);
    static std::string FolderOf(const std::string& path);
    static std::string NameOf(const std::string& path);
    static std::string SettingsPath(const std::string& fileName);
    bool FolderExists(const std::string& folder) const;

    std::map<std::string, Entry> entries_;  // by Key(path)
    std::set<std::string> failReads_, failWrites_;
    std::vector<std::string> soundLog_;
};

}  // namespace AolAutomation::Testing
