#pragma once
// Paths walked as the kernel's link and planted-file protections would walk them, whatever the machine's
// settings: in a folder that is sticky and writable by all (/tmp), a link is followed only when its owner is
// the caller or the folder's owner, and an existing file of another owner there is not opened for writing.
// Elsewhere links are followed as usual. Every part is walked by hand with folder descriptors, so the
// folder that was checked is the folder that is used: no one can swap a part for a link in between.

#include <sys/stat.h>

#include <optional>
#include <string>

namespace AolAutomation::Posix {

// A descriptor closed when it goes.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_ = -1;
};

// Where a path leads: the real folder (open as a path, never a link) and the last part in it, which is no
// link either. A dangling link leads to the name it points at, to be made there.
struct ResolvedPath {
    UniqueFd folder;
    struct stat folderInfo {};
    std::string name;
    bool exists = false;
    struct stat info {};  // of the entry, not followed, when it exists
};

enum class Access { Read, Write };

// The entry `utf8` leads to, following links as above (and the last part matched ignoring letter case
// when no entry has its exact name); none when the walk meets a link it may not follow, a loop, a missing
// folder, or (for writing) another owner's file planted in a sticky folder.
std::optional<ResolvedPath> ResolvePath(const std::string& utf8, Access access);

// A name through which the path calls (extended attributes, inotify) reach the file open at `fd`.
std::string ProcPath(int fd);

// Whether the folder is sticky and writable by every user, as /tmp is.
bool SharedStickyFolder(const struct stat& folder);

}  // namespace AolAutomation::Posix
