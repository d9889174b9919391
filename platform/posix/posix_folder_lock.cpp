#include "platform/posix/posix_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace AolAutomation::Posix {

namespace {

// Far past any one settings write; a lock held longer is another program's, not a writer's.
constexpr auto kLongestWait = std::chrono::seconds(2);

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder this user cannot open is written unlocked, as before: losing the lock loses no file.
    if (fd_ < 0) {
        held_ = true;
        return;
    }
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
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
        if (std::chrono::steady_clock::now() >= until) return;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace AolAutomation::Posix
