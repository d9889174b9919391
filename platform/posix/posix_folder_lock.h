#pragma once
// Settings writes serialised across processes: a writer holds an advisory lock on the file's folder from
// its read to its rename, as the platform's profile calls serialise their writers. The lock is the
// kernel's (flock), so a writer that dies lets it go, and it leaves no file behind. It is waited for until
// a bounded while has passed with no write landing in the folder; a write that cannot have it fails, the
// file left as it was.

#include <string>

namespace AolAutomation::Posix {

class FolderLock {
  public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another holder kept the folder for the whole wait with nothing written into it.
    bool Held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace AolAutomation::Posix
