// The existence search and the attribute calls.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "client/ansi_text.h"
#include "platform/posix/posix_desktop_system.h"
#include "platform/posix/posix_paths.h"
#include "platform/posix/posix_safe_paths.h"
#include "platform/posix/wildcard_match.h"

namespace AolAutomation::Posix {

std::optional<std::string> PosixDesktopSystem::FindFile(const std::string& path) {
    const std::string utf8 = Utf8Path(path);
    if (utf8.empty()) return std::nullopt;
    const std::string folder = FolderOf(utf8);
    const std::u16string pattern = FromUtf8(NameOf(utf8));
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return std::nullopt;
    constexpr std::uint32_t kSkipped = kAttributeHidden | kAttributeSystem | kAttributeFolder;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::u16string wide = FromUtf8(name);
        if (!MatchesWildcard(wide, pattern)) continue;
        const std::uint32_t bits = AttributesOf(folder + "/" + name);
        if (bits == kNoAttributes || (bits & kSkipped) != 0) continue;
        found = ToAnsi(wide);
        break;
    }
    ::closedir(dir);
    return found;
}

std::uint32_t PosixDesktopSystem::ReadAttributes(const std::string& path) {
    const auto existing = ExistingPath(Utf8Path(path));
    return existing ? AttributesOf(*existing) : kNoAttributes;
}

bool PosixDesktopSystem::WriteAttributes(const std::string& path, std::uint32_t attributes) {
    // Walked as a write is, so a link or an entry another user planted in a shared sticky folder is not
    // changed: the attributes go to the entry the checked folder holds, through its descriptor.
    const std::optional<ResolvedPath> at = ResolvePath(Utf8Path(path), Access::Write);
    if (!at || !at->exists) return false;
    if (SharedStickyFolder(at->folderInfo) && at->info.st_uid != ::geteuid() &&
        at->info.st_uid != at->folderInfo.st_uid)
        return false;
    const UniqueFd entry(::openat(at->folder.Get(), at->name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!entry.Valid() || ::fstat(entry.Get(), &info) != 0 || info.st_ino != at->info.st_ino ||
        (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)))
        return false;
    const std::string reached = ProcPath(entry.Get());
    mode_t mode = info.st_mode & 07777;
    if ((attributes & kAttributeReadOnly) != 0) {
        mode &= static_cast<mode_t>(~(S_IWUSR | S_IWGRP | S_IWOTH));
    } else {
        mode |= S_IWUSR;
    }
    if (mode != (info.st_mode & 07777) && ::chmod(reached.c_str(), mode) != 0) return false;
    // A file system without extended attributes keeps only read-only (and the dot rule): not a failure.
    // A value another tool wrote keeps what follows its hex text.
    const std::optional<std::string> old = DosAttributeValue(reached);
    const std::string text =
        old ? DosAttributeWithBits(*old, attributes & kDosKeptBits) : DosAttributeText(attributes);
    ::setxattr(reached.c_str(), kDosAttributeName, text.data(), text.size(), 0);
    return true;
}

}  // namespace AolAutomation::Posix
