// Whole files read, and written by replacing them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/posix/posix_desktop_system.h"
#include "platform/posix/posix_file_identity.h"
#include "platform/posix/posix_in_place.h"
#include "platform/posix/posix_paths.h"
#include "platform/posix/posix_replacement.h"

namespace AolAutomation::Posix {

namespace {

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
    // Without O_NONBLOCK, opening a pipe that no one writes would wait for ever; what is no regular file
    // is refused before a byte is read.
    const int fd = ::open(existing->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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

bool WriteFileAt(const std::string& utf8, const std::string& bytes) {
    if (utf8.empty()) return false;
    const std::string target = TargetOf(utf8);
    const std::string folder = FolderOf(target);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // A read-only file is not written, whoever asks: the platform's rule, not the file system's.
    if (existed && (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)) return false;
    ClearLeftovers(folder);
    // Every link must see the new content, and a rename would give the target's name alone a new file.
    if (existed && old.st_nlink > 1) return WriteInPlace(target, old, bytes);

    Replacement replacement(folder);
    if (!replacement.Open() || !WriteAllFromStart(replacement.Fd(), bytes)) return false;
    if (!existed) return ::fchmod(replacement.Fd(), NewFileMode()) == 0 && replacement.Publish(target);
    if (CarryIdentity(replacement.Fd(), target, old)) return replacement.Publish(target);
    // A new file cannot be what the old one was (another owner's, as a user other than root saves it).
    // Never hand out a set-id file of another owner; anything else keeps its owner by being written in place.
    if ((old.st_mode & (S_ISUID | S_ISGID)) != 0) return false;
    return WriteInPlace(target, old, bytes);
}

std::optional<std::string> PosixDesktopSystem::ReadWholeFile(const std::string& path) {
    return ReadFileAt(Utf8Path(path));
}

bool PosixDesktopSystem::WriteWholeFile(const std::string& path, const std::string& bytes) {
    return WriteFileAt(Utf8Path(path), bytes);
}

}  // namespace AolAutomation::Posix
