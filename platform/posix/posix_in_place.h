#pragma once
// Writing a file's content over the old one in the same file, for a file that a replacement cannot stand
// for: one with more than one hard link (every link must see the new content) or one whose owner, mode or
// attributes a new file could not keep. Owner, mode, attributes and links stay as they are, since the file
// stays. The cost: it is not atomic. Room for the new size is taken first, so a full disk fails before a
// byte changes; the new content is then written from the start in one pass and the old tail cut last, so
// a save killed while writing leaves the new content's start and the old content's rest, never a gap.

#include <sys/stat.h>

#include <string>

namespace AolAutomation::Posix {

// Writes all of `bytes` at the start of the file open at `fd`; false when that failed.
bool WriteAllFromStart(int fd, const std::string& bytes);

// Writes `bytes` as the whole content of the file `name` in the folder open at `folder`, which must still
// be the file `old` names; the DOS attributes are marked archived. Flushed to disk before it reports
// success. The caller holds the file's lock, so two in-place writes never mix.
bool WriteInPlace(int folder, const std::string& name, const struct stat& old, const std::string& bytes);

}  // namespace AolAutomation::Posix
