#include "platform/posix/posix_file_identity.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/posix/posix_paths.h"

namespace AolAutomation::Posix {

namespace {

// The names of the file's extended attributes, or none when they cannot be listed.
std::optional<std::vector<std::string>> AttributeNames(const std::string& path) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
        if (size < 0) {
            if (errno == ENOTSUP) return std::vector<std::string>{};
            return std::nullopt;
        }
        std::vector<char> list(static_cast<std::size_t>(size) + 1);
        const ssize_t got = ::listxattr(path.c_str(), list.data(), list.size() - 1);
        if (got < 0 && errno == ERANGE) continue;  // it grew in between
        if (got < 0) return std::nullopt;
        std::vector<std::string> names;
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            names.emplace_back(list.data() + at);
            at += names.back().size() + 1;
        }
        return names;
    }
    return std::nullopt;
}

std::optional<std::string> AttributeValue(const std::string& path, const std::string& name) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return std::nullopt;
        value.resize(static_cast<std::size_t>(got));
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::string ArchivedDosAttribute(const std::string& value) {
    const std::optional<std::uint32_t> bits = DosBits(value);
    return bits ? DosAttributeWithBits(value, *bits | kAttributeArchive) : value;
}

void CarryInodeFlags(int fd, const std::string& target) {
    constexpr int kKept = FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL | FS_COMPR_FL | FS_NOCOW_FL;
    const int old = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (old < 0) return;
    int flags = 0;
    if (::ioctl(old, FS_IOC_GETFLAGS, &flags) == 0 && (flags & kKept) != 0) {
        int mine = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &mine) == 0) {
            mine = (mine & ~kKept) | (flags & kKept);
            (void)::ioctl(fd, FS_IOC_SETFLAGS, &mine);
        }
    }
    ::close(old);
}

bool CarryIdentity(int fd, const std::string& target, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    // The owner first: a change of owner clears the set-id bits, which the mode then puts back.
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    const auto names = AttributeNames(target);
    if (!names) return false;
    // A folder's default ACL gives a new file an ACL of its own; the old file's, or none, stands instead.
    constexpr const char* kAccessAcl = "system.posix_acl_access";
    if (std::find(names->begin(), names->end(), kAccessAcl) == names->end() &&
        ::fremovexattr(fd, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP)
        return false;
    const mode_t mode = old.st_mode & 07777;
    // The platform silently drops set-group-id for a group the writer is not in: look again.
    if (::fchmod(fd, mode) != 0 || ::fstat(fd, &now) != 0 || (now.st_mode & 07777) != mode) return false;
    for (const std::string& name : *names) {
        std::optional<std::string> value = AttributeValue(target, name);
        if (!value) return false;
        if (name == kDosAttributeName) value = ArchivedDosAttribute(*value);
        // An ACL, set after the mode, sets the mode's group bits as the old file had them.
        if (::fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0) return false;
    }
    return true;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace AolAutomation::Posix
