#pragma once
// The desktop helpers' platform on Linux.
// - Paths come as Windows-1252 bytes and are used as UTF-8 names. The last part of a path matches names in
//   its folder ignoring letter case, as on Windows; the existence search takes * and ? there, with
//   Windows' rules.
// - DOS attributes live in the "user.DOSATTRIB" extended attribute as "0x" and hex digits, as Samba and Wine
//   keep them; read-only is also the file's write permission (without the owner's write bit a file is
//   read-only, and cannot be written); a name that begins with a dot is hidden. A file with no such
//   attribute reads as archived. Where the file system keeps no extended attributes, read-only and the dot
//   rule still hold, and the other bits are not kept.
// - Whole files and settings files are written to a temporary file beside the target and renamed over it,
//   so a failed save leaves the old file whole; the replacement keeps the old file's mode and attributes.
// - Settings files named without a folder live in the settings folder ($XDG_CONFIG_HOME, else ~/.config,
//   then "mossydrumz-idle"), made on the first write.
// - Sound: a wave file goes to the first of paplay and aplay found on the search path, media to ffplay or
//   mpv; each is started with an argument vector (no shell), in its own process group, in the background.
//   A new wave sound ends the one still playing, as on Windows.
//   The media command "stop" ends the player started for that path. No player found: nothing happens.

#include <sys/types.h>
#include <map>
#include <string>
#include <vector>

#include "desktop/desktop_system.h"

namespace AolAutomation::Posix {

struct PosixOptions {
    // Where settings files named without a folder go, as a UTF-8 path; empty: the default above.
    std::string settingsFolder;
    // The search path for the players; empty: $PATH.
    std::string searchPath;
};

class PosixDesktopSystem final : public DesktopSystem {
  public:
    explicit PosixDesktopSystem(PosixOptions options = {});
    // Ends the players still running, as the platform closes a program's media when it ends.
    ~PosixDesktopSystem() override;
    PosixDesktopSystem(const PosixDesktopSystem&) = delete;
    PosixDesktopSystem& operator=(const PosixDesktopSystem&) = delete;

    const std::string& SettingsFolder() const { return settingsFolder_; }
    // The players started and not yet seen to end, by process id.
    std::vector<pid_t> RunningPlayers();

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
    // The UTF-8 path of a settings file.
    std::string SettingsPath(const std::string& fileName) const;
    pid_t Start(const std::vector<std::string>& argv);
    void Reap();

    std::string settingsFolder_;
    std::string searchPath_;
    std::vector<pid_t> players_;
    // The wave player still playing, or 0.
    pid_t wave_ = 0;
    // The media player started for each file, by the file's full name.
    std::map<std::string, pid_t> media_;
};

}  // namespace AolAutomation::Posix
