/*
 * Overwrites an existing file through one descriptor: WriteInPlace opens it, checks it, reserves
 * room and hands it to WriteAllFromStart, then cuts the tail, sets the archive mark and flushes.
 * Each of these steps runs only while `ok` still holds.
 */
#include "platform/posix/posix_in_place.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/posix_file_identity.h"
#include "platform/posix/posix_paths.h"
#include "platform/posix/posix_safe_paths.h"

namespace AolAutomation::Posix {

bool WriteAllFromStart(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
        // Interrupted calls are retried, and a short write only advances `written`: 10 bytes taken
        // as 4 and 6 go to offsets 0 and 4.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteInPlace(int folder, const std::string& name, const struct stat& old, const std::string& bytes) {
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat now {};
    // The name may have come to mean another file since `old` was read, so the opened inode is
    // compared before a byte changes.
    bool ok = ::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_ino == old.st_ino &&
              now.st_dev == old.st_dev;
    // Room first: a disk too full for the new content fails here, with the old content whole. A file
    // system that cannot reserve room is written without.
    if (ok && !bytes.empty() && ::fallocate(fd, 0, 0, static_cast<off_t>(bytes.size())) != 0)
        ok = errno == EOPNOTSUPP || errno == ENOSYS;
    ok = ok && WriteAllFromStart(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    if (ok) {
        const std::optional<std::string> dos = DosAttributeValue(ProcPath(fd));
        if (dos) {
            const std::string archived = ArchivedDosAttribute(*dos);
            if (archived != *dos) ::fsetxattr(fd, kDosAttributeName, archived.data(), archived.size(), 0);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    // close() comes first in the expression so that the descriptor is released after a failure
    // too.
    ok = ::close(fd) == 0 && ok;
    return ok;
}

}  // namespace AolAutomation::Posix
