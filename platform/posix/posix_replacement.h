#pragma once
// The file a save writes before it takes the target's place. Where the file system allows, it has no name
// until it is complete (O_TMPFILE), so a save killed while writing leaves nothing behind; elsewhere it is a
// hidden file with a short name of the program's own (".aolsave-" and six characters), which the next save
// in that folder removes once no live save holds it. The name is short so any target name can be saved.

#include <string>

namespace AolAutomation::Posix {

inline constexpr const char* kLeftoverPrefix = ".aolsave-";

class Replacement {
  public:
    // A new empty file in `folder`, or one that is not Open() when none could be made.
    explicit Replacement(std::string folder);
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
    std::string folder_;
    std::string name_;  // the file's name while it has one
    int fd_ = -1;
    bool published_ = false;
};

// Removes the program's leftovers from saves that were killed in `folder`: files of its own name that no
// running save holds.
void ClearLeftovers(const std::string& folder);

// Flushes a folder's entries to disk; false when that failed.
bool SyncFolder(const std::string& folder);

}  // namespace AolAutomation::Posix
