#pragma once
// The desktop helpers' seam: the file, settings-file and sound operations of the platform, one method per
// operation the helpers use. Paths, names and file contents cross it as Windows-1252 bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace AolAutomation {

// Attribute bits, the platform's values.
inline constexpr std::uint32_t kAttributeReadOnly = 1;  // The file may be read but not written.
inline constexpr std::uint32_t kAttributeHidden = 2;    // The file is hidden from ordinary listings.
inline constexpr std::uint32_t kAttributeSystem = 4;    // The file belongs to the operating system.
inline constexpr std::uint32_t kAttributeFolder = 16;   // The path names a folder, not a file.
inline constexpr std::uint32_t kAttributeArchive = 32;  // Marked as changed since its last backup.
// What the attribute read gives for a path that names nothing.
inline constexpr std::uint32_t kNoAttributes = 0xFFFFFFFFu;

// Sound flags for PlayWaveSound.
inline constexpr std::uint32_t kSoundAsync = 1;      // Play in the background: the call returns at once.
inline constexpr std::uint32_t kSoundNoDefault = 2;  // No default sound when the file cannot be played.

// The platform's files, settings files and sound, as the desktop helpers reach them through Desk().
// Implementations: the POSIX desktop and the Win32 one (each its platform's default, PlatformDesktop()),
// NullDesktopSystem (no files at all) and TracingDesktopSystem, which records the calls.
class DesktopSystem {
  public:
    virtual ~DesktopSystem() = default;

    // The existence search: the first name that `path` (wildcards * and ? allowed in its last part)
    // matches among files that are neither hidden nor system files nor folders; none when nothing matches.
    virtual std::optional<std::string> FindFile(const std::string& path) = 0;

    // The attribute bits of the file or folder at `path`, or kNoAttributes. Takes no wildcards.
    virtual std::uint32_t ReadAttributes(const std::string& path) = 0;
    // Replaces the whole attribute set; false when the platform refused.
    virtual bool WriteAttributes(const std::string& path, std::uint32_t attributes) = 0;

    // The whole file, byte for byte; none when it cannot be opened or read.
    virtual std::optional<std::string> ReadWholeFile(const std::string& path) = 0;
    // Creates the file or replaces its whole content with `bytes`; false when it could not be written, in
    // which case a file that was there is left as it was.
    virtual bool WriteWholeFile(const std::string& path, const std::string& bytes) = 0;

    // The private-profile calls: the value of `key` in `section` of `fileName` (a name without a folder
    // lives in the platform's settings folder), at most buffer.size() - 1 characters of it, NUL-ended;
    // `defaultValue` when there is none. Gives the number of characters placed, the NUL not counted.
    virtual std::uint32_t ReadProfileValue(const std::string& section, const std::string& key,
                                           const std::string& defaultValue, std::span<char> buffer,
                                           const std::string& fileName) = 0;
    // Stores `value` under `key` in `section` of `fileName` (a name without a folder lives in the
    // platform's settings folder), creating the file, section or key as needed and keeping the file's
    // other keys; false when the file could not be written.
    virtual bool WriteProfileValue(const std::string& section, const std::string& key,
                                   const std::string& value, const std::string& fileName) = 0;

    // Starts a wave sound and returns at once.
    virtual void PlayWaveSound(const std::string& path, std::uint32_t flags) = 0;
    // Hands a media command (such as `play "C:\a.mid"`) to the platform's media control, asking no reply.
    virtual void SendMediaCommand(const std::string& command) = 0;
};

}  // namespace AolAutomation
