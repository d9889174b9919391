#include "platform/posix/posix_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace AolAutomation::Posix {

namespace {

constexpr std::size_t kNameTail = 6;

std::string RandomName() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::string name = kLeftoverPrefix;
    for (std::size_t i = 0; i < kNameTail; ++i)
        name += kLetters[source() % (sizeof kLetters - 1)];
    return name;
}

// The name-less file is given its name through /proc, which needs no privilege.
bool CanLinkUnnamedFiles() {
    return ::access("/proc/self/fd", X_OK) == 0;
}

}  // namespace

Replacement::Replacement(int folder) : folder_(folder) {
    if (CanLinkUnnamedFiles()) fd_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // No unnamed files here: a named one, held locked from the start so no other save takes it for a
        // leftover (one that looks in the instant between the two calls makes this save fail, never lose).
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            name_ = RandomName();
            fd_ =
                ::openat(folder_, name_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) name_.clear();
    }
    // While this is held, no other save removes the file.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
}

Replacement::~Replacement() {
    if (!published_ && !name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    if (fd_ >= 0) ::close(fd_);
}

bool Replacement::Publish(const std::string& target) {
    if (fd_ < 0 || ::fsync(fd_) != 0) return false;
    if (name_.empty()) {
        // Named only now, when it is whole; a kill between the link and the rename leaves a leftover that
        // the next save removes.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; attempt < 100 && name_.empty(); ++attempt) {
            const std::string name = RandomName();
            if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = name;
            } else if (errno != EEXIST) {
                return false;
            }
        }
        if (name_.empty()) return false;
    }
    if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) return false;
    published_ = true;
    return SyncFolder(folder_, fd_);
}

void ClearLeftovers(int folder) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return;
    }
    const std::size_t prefix = std::strlen(kLeftoverPrefix);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix + kNameTail || name.compare(0, prefix, kLeftoverPrefix) != 0) continue;
        struct stat named {};
        if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
            named.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {
        }, again{};
        // A save that is still running holds its file; one that was killed holds nothing.
        if (::fstat(fd, &held) == 0 && held.st_ino == named.st_ino && held.st_dev == named.st_dev &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folder, name.c_str(), &again, AT_SYMLINK_NOFOLLOW) == 0 &&
            again.st_ino == held.st_ino && again.st_dev == held.st_dev)
            ::unlinkat(folder, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

bool SyncFolder(int folder, int anyFile) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES && anyFile >= 0 && ::syncfs(anyFile) == 0;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace AolAutomation::Posix
