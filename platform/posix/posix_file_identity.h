#pragma once
// What makes a file the same file to its users, besides its content: its owner and group, its mode, and its
// extended attributes (its ACL among them, as system.posix_acl_*). A save that replaces a file gives the
// replacement all of these.

#include <sys/stat.h>

#include <string>

namespace AolAutomation::Posix {

// Gives the new file open at `fd` the owner, group, mode and extended attributes of the file at `target`
// (described by `old`), the DOS attributes marked archived as on a written file. False when any of them
// could not be kept, as when a user other than root saves a file of another owner.
bool CarryIdentity(int fd, const std::string& target, const struct stat& old);

// Gives the new, still empty file open at `fd` the inode flags (chattr) of the file at `target` that a
// caller may set without privilege: no-dump, no-atime, synchronous, compression and no-copy-on-write. A
// flag the file system or the caller cannot set is left off; immutable and append-only files are never
// written at all.
void CarryInodeFlags(int fd, const std::string& target);

// The mode a file made here gets: read and write for all, less the process's umask.
mode_t NewFileMode();

// The file's DOS attributes marked archived, the rest of the value kept; the value as it was when it holds
// no bits this layer reads.
std::string ArchivedDosAttribute(const std::string& value);

}  // namespace AolAutomation::Posix
