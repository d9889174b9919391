// Settings files in the private-profile format, and the settings folder.
#include <sys/stat.h>

#include <cerrno>

#include "desktop/profile_buffer.h"
#include "platform/posix/posix_desktop_system.h"
#include "platform/posix/posix_file_lock.h"
#include "platform/posix/posix_paths.h"
#include "platform/posix/posix_whole_files.h"
#include "platform/posix/profile_text.h"

namespace AolAutomation::Posix {

namespace {

// Makes the folder and those above it; true when it is there after.
bool MakeFolders(const std::string& folder) {
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string PosixDesktopSystem::SettingsPath(const std::string& fileName) const {
    if (fileName.find('/') != std::string::npos) return Utf8Path(fileName);
    return settingsFolder_ + "/" + Utf8Path(fileName);
}

std::uint32_t PosixDesktopSystem::ReadProfileValue(const std::string& section, const std::string& key,
                                                   const std::string& defaultValue, std::span<char> buffer,
                                                   const std::string& fileName) {
    std::optional<std::string> value;
    if (!fileName.empty()) {
        const std::optional<std::string> file = ReadFileAt(SettingsPath(fileName));
        if (file) value = Profile::ReadValue(*file, section, key);
    }
    return FillProfileBuffer(value ? *value : defaultValue, buffer);
}

bool PosixDesktopSystem::WriteProfileValue(const std::string& section, const std::string& key,
                                           const std::string& value, const std::string& fileName) {
    if (fileName.empty()) return false;
    const std::string path = SettingsPath(fileName);
    if (fileName.find('/') == std::string::npos && !MakeFolders(settingsFolder_)) return false;
    std::optional<ResolvedPath> at = ResolvePath(path, Access::Write);
    // A read-only file or a folder is refused before any lock file is made beside it.
    if (!at || (at->exists && (!S_ISREG(at->info.st_mode) || (at->info.st_mode & S_IWUSR) == 0)))
        return false;
    // From the read to the rename, on the file really written, so two programs writing one file keep each
    // other's keys; the file is looked at again once the lock is held, as another writer may have
    // replaced it meanwhile.
    const FileLock lock(*at, lockWait_);
    if (!lock.Held() || !Refresh(*at)) return false;
    const std::optional<std::string> old = ReadResolved(*at);
    // A file that is there but cannot be read is not replaced by one that has lost its other keys.
    if (!old && at->exists) return false;
    return WriteResolved(*at, Profile::WriteValue(old.value_or(std::string()), section, key, value), true,
                         lockWait_);
}

}  // namespace AolAutomation::Posix
