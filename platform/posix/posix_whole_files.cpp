// Whole files read, and written by replacing them.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/posix/posix_desktop_system.h"
#include "platform/posix/posix_paths.h"

namespace AolAutomation::Posix {

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Where the write goes: an existing entry (through a link, to what it names), or the path as given.
std::string TargetOf(const std::string& utf8) {
    const auto existing = ExistingPath(utf8);
    if (!existing) return utf8;
    std::array<char, PATH_MAX> resolved{};
    if (::realpath(existing->c_str(), resolved.data()) != nullptr) return resolved.data();
    return *existing;
}

}  // namespace

std::optional<std::string> ReadFileAt(const std::string& utf8) {
    const auto existing = ExistingPath(utf8);
    if (!existing) return std::nullopt;
    const int fd = ::open(existing->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace();
        std::array<char, 65536> chunk{};
        for (;;) {
            const ssize_t n = ::read(fd, chunk.data(), chunk.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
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

bool WriteFileAt(const std::string& utf8, const std::string& bytes) {
    if (utf8.empty()) return false;
    const std::string target = TargetOf(utf8);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // A read-only file is not written, whoever asks: the platform's rule, not the file system's.
    if (existed && (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)) return false;

    std::string temporary = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, existed ? (old.st_mode & 07777) : NewFileMode()) == 0;
    if (ok) {
        // The replacement keeps the old file's DOS attributes, marked archived as a written file is.
        std::array<char, 64> stored{};
        const ssize_t size =
            existed ? ::getxattr(target.c_str(), kDosAttributeName, stored.data(), stored.size() - 1) : -1;
        if (size > 2) {
            const std::uint32_t bits =
                static_cast<std::uint32_t>(std::strtoul(stored.data() + 2, nullptr, 16));
            const std::string text = DosAttributeText(bits | kAttributeArchive);
            ::fsetxattr(fd, kDosAttributeName, text.data(), text.size(), 0);
        }
        ok = ::fsync(fd) == 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

std::optional<std::string> PosixDesktopSystem::ReadWholeFile(const std::string& path) {
    return ReadFileAt(Utf8Path(path));
}

bool PosixDesktopSystem::WriteWholeFile(const std::string& path, const std::string& bytes) {
    return WriteFileAt(Utf8Path(path), bytes);
}

}  // namespace AolAutomation::Posix
