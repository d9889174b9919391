#include "platform/posix/posix_safe_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <vector>

#include "platform/posix/posix_paths.h"
#include "text/letter_case.h"

namespace AolAutomation::Posix {

namespace {

// As the kernel's own walk: past this many links the path is a loop.
constexpr int kMostLinks = 40;

std::deque<std::string> PartsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > at) parts.push_back(path.substr(at, end - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    return parts;
}

UniqueFd OpenFolder(int at, const char* name) {
    return UniqueFd(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// A link in a shared sticky folder is followed only when the caller or the folder's owner made it: anyone
// may plant one there, and following it would let them choose what the caller writes or reads.
bool MayFollow(const struct stat& folder, const struct stat& link) {
    if (!SharedStickyFolder(folder)) return true;
    return link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The entry of `folder` whose name matches `name` ignoring letter case; none when there is none or the
// folder cannot be listed (one the caller may write but not read).
std::optional<std::string> MatchIgnoringCase(int folder, const std::string& name) {
    const std::u16string wanted = LowerCaseText(FromUtf8(name));
    if (wanted.empty()) return std::nullopt;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return std::nullopt;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return std::nullopt;
    }
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate == "." || candidate == "..") continue;
        if (LowerCaseText(FromUtf8(candidate)) == wanted) {
            found = candidate;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

bool SharedStickyFolder(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

std::optional<ResolvedPath> ResolvePath(const std::string& utf8, Access access) {
    if (utf8.empty()) return std::nullopt;
    std::deque<std::string> parts = PartsOf(utf8);
    ResolvedPath result;
    result.folder = OpenFolder(AT_FDCWD, utf8.front() == '/' ? "/" : ".");
    int links = 0;
    bool matched = false;  // the last part was already matched ignoring case
    while (result.folder.Valid() && ::fstat(result.folder.Get(), &result.folderInfo) == 0) {
        if (parts.empty()) return std::nullopt;  // the path names a folder
        const std::string part = parts.front();
        parts.pop_front();
        if (part == ".") continue;
        const bool last = parts.empty();
        struct stat info {};
        if (::fstatat(result.folder.Get(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !last) return std::nullopt;
            if (!matched) {
                matched = true;
                if (const auto other = MatchIgnoringCase(result.folder.Get(), part)) {
                    parts.push_front(*other);
                    continue;
                }
            }
            result.name = part;
            result.exists = false;
            return result;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMostLinks || !MayFollow(result.folderInfo, info)) return std::nullopt;
            std::vector<char> text(static_cast<std::size_t>(info.st_size) + 2);
            const ssize_t size = ::readlinkat(result.folder.Get(), part.c_str(), text.data(), text.size());
            if (size <= 0 || static_cast<std::size_t>(size) >= text.size()) return std::nullopt;
            const std::string target(text.data(), static_cast<std::size_t>(size));
            std::deque<std::string> more = PartsOf(target);
            parts.insert(parts.begin(), more.begin(), more.end());
            matched = false;
            if (target.front() == '/') result.folder = OpenFolder(AT_FDCWD, "/");
            continue;
        }
        if (last) {
            // Another owner's file in a shared sticky folder was planted there for the caller to write.
            if (access == Access::Write && S_ISREG(info.st_mode) && SharedStickyFolder(result.folderInfo) &&
                info.st_uid != ::geteuid() && info.st_uid != result.folderInfo.st_uid)
                return std::nullopt;
            result.name = part;
            result.exists = true;
            result.info = info;
            return result;
        }
        if (!S_ISDIR(info.st_mode)) return std::nullopt;
        result.folder = OpenFolder(result.folder.Get(), part.c_str());
    }
    return std::nullopt;
}

}  // namespace AolAutomation::Posix
