#include "platform/posix/posix_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace AolAutomation::Posix {

namespace {

// Far past any one settings write; a lock held longer with no write landing is another program's, not a
// writer's.
constexpr auto kLongestWait = std::chrono::seconds(2);

// When the folder last changed: each write lands by a rename into it, so this moves while writers go on.
timespec ChangedAt(int folder) {
    struct stat info {};
    if (::fstat(folder, &info) != 0) return timespec{};
    return info.st_mtim;
}

bool Same(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder this user cannot open is written unlocked, as before: losing the lock loses no file.
    if (fd_ < 0) {
        held_ = true;
        return;
    }
    // The wait is bounded by the time without a write landing, not by the time alone: writers that keep
    // taking the lock in turn (or a machine so loaded that they crawl) are waited for, a holder that
    // writes nothing is not.
    auto until = std::chrono::steady_clock::now() + kLongestWait;
    timespec changed = ChangedAt(fd_);
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        // A file system without locks (some network ones) is written unlocked too.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            held_ = true;
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (const timespec latest = ChangedAt(fd_); !Same(latest, changed)) {
            changed = latest;
            until = now + kLongestWait;
        }
        if (now >= until) return;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace AolAutomation::Posix
