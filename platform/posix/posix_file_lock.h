#pragma once
// Writers of one file serialised across processes: a settings write holds the lock from its read to its
// rename, and an in-place write while it writes, so two writers never mix or lose each other's content.
// The lock is the kernel's (flock) on a lock file beside the file really written (a link's target), named
// "." + the file's name + ".lock", kept there once made. Only those who may write the file can take it:
// the lock file gives read and write to the classes (owner, group, others) that may write the file and
// nothing to the others, with the file's owner and group, so no reader and no stranger can open it, let
// alone block a writer. Where no lock file can be made (a folder the writer may not write) the file itself
// is locked, and so is a file of several links as well (its names have a lock file each); a reader can
// hold such a file's own lock, which then ends the wait only at its bound. A writer that dies lets the
// lock go.
//
// The wait is a blocking one, with an absolute bound: the waiter sleeps in poll() on an inotify watch of
// the lock file, woken when a holder closes it, and gives up at the bound whatever happens meanwhile. At
// the bound the write fails, the file left whole, and the layer reports the failure to its caller; only a
// writer of the file can have held it that long (a stopped or hostile one, who could rewrite the file
// anyway), so no one else can cost a key.

#include <chrono>

#include "platform/posix/posix_safe_paths.h"

namespace AolAutomation::Posix {

// The bound a writer waits for the lock, at most.
inline constexpr std::chrono::milliseconds kLongestLockWait{5000};

class FileLock {
  public:
    // Locks the file `target` leads to, waiting `bound` at most.
    FileLock(const ResolvedPath& target, std::chrono::milliseconds bound);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the lock could not be had: another writer held it for the whole bound, or a lock file of
    // another owner was planted in a shared sticky folder.
    bool Held() const { return held_; }

  private:
    UniqueFd fd_;
    UniqueFd file_;  // the file itself, for a file of several links
    bool held_ = false;
};

// The name of the lock file for a file of this name.
std::string LockFileName(const std::string& name);

}  // namespace AolAutomation::Posix
