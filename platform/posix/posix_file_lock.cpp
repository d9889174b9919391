#include "platform/posix/posix_file_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/posix/posix_file_identity.h"

namespace AolAutomation::Posix {

namespace {

// Read and write for each class that may write the file, nothing for the others.
mode_t LockMode(mode_t file) {
    mode_t mode = S_IRUSR | S_IWUSR;
    if ((file & S_IWGRP) != 0) mode |= S_IRGRP | S_IWGRP;
    if ((file & S_IWOTH) != 0) mode |= S_IROTH | S_IWOTH;
    return mode;
}

// The lock file, opened or made; -1 when there is none to be had here.
int OpenLockFile(const ResolvedPath& target, bool& refused) {
    const std::string name = LockFileName(target.name);
    const int folder = target.folder.Get();
    int fd = ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        const mode_t mode = LockMode(target.exists ? target.info.st_mode : NewFileMode());
        fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // The file's owner and group, so each writer of the file may open it; a group the caller is not
            // in, or another owner as a user other than root, stays the caller's.
            if (target.exists) {
                if (::geteuid() == 0)
                    (void)!::fchown(fd, target.info.st_uid, target.info.st_gid);
                else
                    (void)!::fchown(fd, static_cast<uid_t>(-1), target.info.st_gid);
            }
            (void)!::fchmod(fd, mode);
        } else if (errno == EEXIST) {
            fd = ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        }
    }
    if (fd < 0) return -1;
    struct stat info {};
    // Only a regular file, and in a shared sticky folder only the caller's or the folder owner's: one
    // another user planted there is theirs to hold for ever.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        (SharedStickyFolder(target.folderInfo) && info.st_uid != ::geteuid() &&
         info.st_uid != target.folderInfo.st_uid)) {
        ::close(fd);
        refused = true;
        return -1;
    }
    // The file's mode or owner may have changed since the lock file was made: whoever may change the lock
    // file follows them, so a writer the file has gained can open it too.
    if (target.exists && (info.st_uid == ::geteuid() || ::geteuid() == 0)) {
        if (::geteuid() == 0 && (info.st_uid != target.info.st_uid || info.st_gid != target.info.st_gid))
            (void)!::fchown(fd, target.info.st_uid, target.info.st_gid);
        const mode_t wanted = LockMode(target.info.st_mode);
        if ((info.st_mode & 07777) != wanted) (void)!::fchmod(fd, wanted);
    }
    return fd;
}

}  // namespace

std::string LockFileName(const std::string& name) {
    // A name near the file system's limit keeps its start and a digest of the rest.
    if (name.size() <= 200) return "." + name + ".lock";
    char digest[20];
    std::snprintf(digest, sizeof digest, "-%016zx", std::hash<std::string>{}(name));
    return "." + name.substr(0, 200) + digest + ".lock";
}

namespace {

// Takes the kernel's lock on `fd`, waiting until `until` at most: asleep in poll() on an inotify watch of
// the file, woken when a holder closes it (as every writer lets it go); the lock is tried once more after
// the watch is set, so a release in between is not missed.
bool LockBefore(int fd, std::chrono::steady_clock::time_point until) {
    UniqueFd watch;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        // A file system without locks (some network ones) is written unlocked.
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        if (!watch.Valid()) {
            watch = UniqueFd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
            if (watch.Valid() && ::inotify_add_watch(watch.Get(), ProcPath(fd).c_str(),
                                                     IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) >= 0)
                continue;
            watch = UniqueFd();
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        if (watch.Valid()) {
            pollfd wanted{watch.Get(), POLLIN, 0};
            if (::poll(&wanted, 1, static_cast<int>(left.count()) + 1) > 0) {
                std::array<char, 4096> events{};
                while (::read(watch.Get(), events.data(), events.size()) > 0) {
                }
            }
        } else {
            // No watch to be had (the watch limit is spent): a short nap between tries, still bounded.
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(10)));
        }
    }
}

UniqueFd OpenTarget(const ResolvedPath& target) {
    UniqueFd fd(::openat(target.folder.Get(), target.name.c_str(),
                         O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid())
        fd = UniqueFd(::openat(target.folder.Get(), target.name.c_str(),
                               O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return fd;
}

}  // namespace

FileLock::FileLock(const ResolvedPath& target, std::chrono::milliseconds bound) {
    bool refused = false;
    fd_ = UniqueFd(OpenLockFile(target, refused));
    if (refused) return;
    const bool severalLinks = target.exists && target.info.st_nlink > 1;
    // No lock file can be made here: the file itself stands for it. A file of several links, reached by
    // several names with a lock file each, is locked itself as well, so writers through any name meet.
    if (!fd_.Valid() && target.exists) {
        fd_ = OpenTarget(target);
    } else if (fd_.Valid() && severalLinks) {
        file_ = OpenTarget(target);
        if (!file_.Valid()) return;
    }
    if (!fd_.Valid()) return;
    const auto until = std::chrono::steady_clock::now() + bound;
    held_ = LockBefore(fd_.Get(), until) && (!file_.Valid() || LockBefore(file_.Get(), until));
}

}  // namespace AolAutomation::Posix
