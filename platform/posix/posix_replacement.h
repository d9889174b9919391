#pragma once
// The file a save writes before it takes the target's place. Where the file system allows, it has no name
// until it is complete (O_TMPFILE), so a save killed while writing leaves nothing behind; elsewhere it is a
// hidden file with a short name of the program's own (".aolsave-" and six characters), which the next save
// by the same user in that folder removes once no live save holds it. The name is short so any target name
// can be saved. The folder is given as an open descriptor, so the file lands in the folder that was checked.

#include <string>

namespace AolAutomation::Posix {

inline constexpr const char* kLeftoverPrefix = ".aolsave-";

class Replacement {
  public:
    // A new empty file in the folder open at `folder` (which must outlive this), or one that is not
    // Open() when none could be made.
    explicit Replacement(int folder);
    // Removes the file unless it was published.
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool Open() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // Flushes the file, puts it in place of `target` (a name in the same folder) and flushes the folder, so
    // the new name survives a power cut; false when any step failed, the target then left as it was.
    bool Publish(const std::string& target);

  private:
    int folder_;
    std::string name_;  // the file's name while it has one
    int fd_ = -1;
    bool published_ = false;
};

// Removes the caller's leftovers from saves that were killed in the folder open at `folder`: files of the
// program's own name, owned by the caller, that no running save holds. Another user's are theirs to keep.
void ClearLeftovers(int folder);

// Flushes the entries of the folder open at `folder` to disk; one the caller may not read is flushed with
// its whole file system, through `anyFile` (a file open on it). False when that failed.
bool SyncFolder(int folder, int anyFile);

}  // namespace AolAutomation::Posix
