// Whole files read, and written by replacing them.
#include "platform/posix/posix_whole_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/posix/posix_desktop_system.h"
#include "platform/posix/posix_file_identity.h"
#include "platform/posix/posix_file_lock.h"
#include "platform/posix/posix_in_place.h"
#include "platform/posix/posix_paths.h"
#include "platform/posix/posix_replacement.h"

namespace AolAutomation::Posix {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

bool InPlace(ResolvedPath& at, const std::string& bytes, bool locked, std::chrono::milliseconds bound) {
    if (locked) return WriteInPlace(at.folder.Get(), at.name, at.info, bytes);
    const FileLock lock(at, bound);
    return lock.Held() && Refresh(at) && at.exists && WriteInPlace(at.folder.Get(), at.name, at.info, bytes);
}

}  // namespace

std::optional<std::string> ReadResolved(const ResolvedPath& at) {
    if (!at.exists) return std::nullopt;
    // Without O_NONBLOCK, opening a pipe that no one writes would wait for ever; what is no regular file
    // is refused before a byte is read.
    const int fd =
        ::openat(at.folder.Get(), at.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) <= kLargestReadFile) {
        bytes.emplace();
        bytes->reserve(static_cast<std::size_t>(info.st_size));
        std::array<char, 65536> chunk{};
        for (;;) {
            const ssize_t n = ::read(fd, chunk.data(), chunk.size());
            if (n < 0 && errno == EINTR) continue;
            // A file that grows past the bound while it is read is refused too.
            if (n < 0 || bytes->size() + static_cast<std::size_t>(n) > kLargestReadFile) {
                bytes.reset();
                break;
            }
            if (n == 0) break;
            bytes->append(chunk.data(), static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

bool Refresh(ResolvedPath& at) {
    struct stat info {};
    if (::fstatat(at.folder.Get(), at.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        at.exists = false;
        return errno == ENOENT;
    }
    // What stands there now is a file or nothing: a link or another owner's file put there while the
    // writer waited is not written through.
    if (!S_ISREG(info.st_mode)) return false;
    if (SharedStickyFolder(at.folderInfo) && info.st_uid != ::geteuid() &&
        info.st_uid != at.folderInfo.st_uid)
        return false;
    at.exists = true;
    at.info = info;
    return true;
}

bool WriteResolved(ResolvedPath& at, const std::string& bytes, bool locked, std::chrono::milliseconds bound) {
    // A save never writes what a load would refuse.
    if (bytes.size() > kLargestReadFile) return false;
    // A read-only file is not written, whoever asks: the platform's rule, not the file system's.
    if (at.exists && (!S_ISREG(at.info.st_mode) || (at.info.st_mode & S_IWUSR) == 0)) return false;
    const int folder = at.folder.Get();
    ClearLeftovers(folder);
    // Every link must see the new content, and a rename would give the target's name alone a new file.
    if (at.exists && at.info.st_nlink > 1) return InPlace(at, bytes, locked, bound);

    Replacement replacement(folder);
    // A folder the caller may not write takes no new file: a file there that the caller may write is
    // written in place.
    if (!replacement.Open()) return at.exists && InPlace(at, bytes, locked, bound);
    if (!at.exists) {
        return WriteAllFromStart(replacement.Fd(), bytes) && ::fchmod(replacement.Fd(), NewFileMode()) == 0 &&
               replacement.Publish(at.name);
    }
    // The old file, as a path the attribute calls reach it by, checked to be the one that was walked to.
    const UniqueFd old(::openat(folder, at.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat now {};
    if (!old.Valid() || ::fstat(old.Get(), &now) != 0 || !SameFile(now, at.info)) return false;
    CarryInodeFlags(replacement.Fd(), ProcPath(old.Get()));
    if (!WriteAllFromStart(replacement.Fd(), bytes)) return false;
    if (CarryIdentity(replacement.Fd(), ProcPath(old.Get()), at.info)) return replacement.Publish(at.name);
    // A new file cannot be what the old one was (another owner's, as a user other than root saves it).
    // Never hand out a set-id file of another owner; anything else keeps its owner by being written in place.
    if ((at.info.st_mode & (S_ISUID | S_ISGID)) != 0) return false;
    return InPlace(at, bytes, locked, bound);
}

std::optional<std::string> ReadFileAt(const std::string& utf8) {
    const std::optional<ResolvedPath> at = ResolvePath(utf8, Access::Read);
    if (!at) return std::nullopt;
    return ReadResolved(*at);
}

bool WriteFileAt(const std::string& utf8, const std::string& bytes) {
    std::optional<ResolvedPath> at = ResolvePath(utf8, Access::Write);
    return at && WriteResolved(*at, bytes, false, kLongestLockWait);
}

std::optional<std::string> PosixDesktopSystem::ReadWholeFile(const std::string& path) {
    return ReadFileAt(Utf8Path(path));
}

bool PosixDesktopSystem::WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::optional<ResolvedPath> at = ResolvePath(Utf8Path(path), Access::Write);
    return at && WriteResolved(*at, bytes, false, lockWait_);
}

}  // namespace AolAutomation::Posix
