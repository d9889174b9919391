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
// - Only regular files are read or written; a pipe, device or socket names nothing, and is never opened
//   for reading. A file larger than kLargestReadFile is refused, and nothing larger is written.
// - Paths are walked as the kernel's protections walk them, whatever the machine's settings (see
//   posix_safe_paths.h): in a shared sticky folder a link is followed only when the caller or the folder's
//   owner made it, and another owner's file there is not written. A dangling link leads every writer to
//   the file it names, made there.
// - Whole files and settings files are written to a temporary file beside the target (unnamed until it is
//   whole, where the file system allows) and renamed over it, so a failed save leaves the old file whole;
//   the replacement keeps the old file's owner, group, mode, inode flags and every extended attribute (its
//   ACL too). A file with more than one link, one a new file could not stand for (another owner's, saved
//   by a user other than root), or one in a folder the caller may not write is written in place instead,
//   under the file's lock; a set-id file of another owner is refused. The file and its folder are flushed
//   before a save reports success.
// - Settings writes hold the file's lock (posix_file_lock.h) from read to rename, so writers in several
//   processes keep each other's keys; the wait for it is bounded (settingsLockWait).
// - Settings files named without a folder live in the settings folder ($XDG_CONFIG_HOME, else ~/.config,
//   then "mossydrumz-idle"), made on the first write.
// - Sound: a wave file goes to the first of paplay and aplay found on the search path, media to ffplay or
//   mpv; each is started with an argument vector (no shell), in its own process group, in the background.
//   A new wave sound ends the one still playing, as on Windows.
//   The media command "stop" ends the player started for that path. No player found: nothing happens.
//   A player is never waited for: one told to end gets SIGTERM and a grace of a quarter of a second, after
//   which a later call kills it; ended players are reaped without blocking on every call.

#include <sys/types.h>
#include <chrono>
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
    // The longest a write waits for another writer of the same file.
    std::chrono::milliseconds settingsLockWait{5000};
};

class PosixDesktopSystem final : public DesktopSystem {
  public:
    explicit PosixDesktopSystem(PosixOptions options = {});
    // Ends the players still running, as the platform closes a program's media when it ends: a short
    // grace, then they are killed; it waits a quarter of a second at most.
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
    // Tells a player to end, and goes on: Reap kills it once its grace is over.
    void End(pid_t pid);
    // Reaps the players that ended and kills those told to end whose grace is over; never waits.
    void Reap();

    struct Ending {
        pid_t pid;
        std::chrono::steady_clock::time_point killAt;
    };

    std::string settingsFolder_;
    std::string searchPath_;
    std::chrono::milliseconds lockWait_;
    std::vector<pid_t> players_;
    // The players told to end and not yet reaped.
    std::vector<Ending> ending_;
    // The wave player still playing, or 0.
    pid_t wave_ = 0;
    // The media player started for each file, by the file's full name.
    std::map<std::string, pid_t> media_;
};

}  // namespace AolAutomation::Posix
