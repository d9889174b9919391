// What a save on the Linux layer keeps of the file it replaces: owner, group, mode, extended attributes and
// ACL, hard links; what it leaves behind when it is killed; and the names it can save.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "desktop/file_attributes.h"
#include "desktop/settings_files.h"
#include "desktop/text_box_files.h"
#include "platform/posix/posix_file_lock.h"
#include "support/memory_desktop_controls.h"
#include "support/posix_fixture.h"

namespace AolAutomation {
namespace {

using Testing::Lay;
using Testing::NamesIn;
using Testing::PosixFixture;
using Testing::Slurp;

std::optional<std::string> Xattr(const std::string& path, const char* name) {
    std::string value(65536, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

void SetXattr(const std::string& path, const char* name, const std::string& value) {
    ASSERT_EQ(::setxattr(path.c_str(), name, value.data(), value.size(), 0), 0) << name;
}

// An ACL as the kernel stores it: the owner rw, user 65533 r, the group r, the mask r, others none.
std::string Acl() {
    std::string acl;
    auto add32 = [&](std::uint32_t v) { acl.append(reinterpret_cast<const char*>(&v), 4); };
    auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        acl.append(reinterpret_cast<const char*>(&tag), 2);
        acl.append(reinterpret_cast<const char*>(&perm), 2);
        add32(id);
    };
    add32(2);  // version
    entry(0x01, 6, 0xFFFFFFFF);
    entry(0x02, 4, 65533);
    entry(0x04, 4, 0xFFFFFFFF);
    entry(0x10, 4, 0xFFFFFFFF);
    entry(0x20, 0, 0xFFFFFFFF);
    return acl;
}

// The DOS attributes as newer file servers write them: the hex text, a NUL, then a binary record.
std::string ServerDosAttribute(const std::string& hex) {
    std::string value = hex + std::string(1, '\0');
    for (int i = 0; i < 80; ++i)
        value += static_cast<char>(i * 7);
    return value;
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
}

TEST(PosixSavesTest, ASaveKeepsOwnerGroupModeEveryExtendedAttributeAndTheAcl) {
    struct Row {
        mode_t mode;
        uid_t uid;
        gid_t gid;
    };
    // Another user's private file, another user's set-id program, a set-group-id file of root's.
    const Row rows[] = {{0600, 65534, 65534}, {04755, 65534, 65533}, {02640, 0, 65534}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        PosixFixture f;
        const std::string path = f.Path("t.txt");
        Lay(path, "old");
        SetXattr(path, "user.comment", "kept");
        SetXattr(path, "user.DOSATTRIB", ServerDosAttribute("0x2"));
        ASSERT_EQ(::chown(path.c_str(), row.uid, row.gid), 0);
        ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
        const bool acl = (row.mode & 06000) == 0;  // an ACL's mask sets the group bits
        if (acl) SetXattr(path, "system.posix_acl_access", Acl());
        const std::optional<std::string> aclBefore = Xattr(path, "system.posix_acl_access");
        const struct stat before = StatOf(path);

        Testing::MemoryTextBox box(u"new");
        SaveTextBox(box, f.Wide("t.txt"));

        const struct stat after = StatOf(path);
        EXPECT_EQ(Slurp(path), "new\r\n");
        EXPECT_NE(after.st_ino, before.st_ino);  // replaced whole, not written over
        EXPECT_EQ(after.st_uid, row.uid);
        EXPECT_EQ(after.st_gid, row.gid);
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
        EXPECT_EQ(Xattr(path, "user.comment").value_or("<none>"), "kept");
        EXPECT_EQ(Xattr(path, "user.DOSATTRIB").value_or("<none>"), ServerDosAttribute("0x22"));
        EXPECT_EQ(Xattr(path, "system.posix_acl_access"), aclBefore);
        if (acl) {
            EXPECT_TRUE(aclBefore.has_value());
        }
        EXPECT_EQ(NamesIn(f.temp.Path()), std::vector<std::string>{"t.txt"});
    }
}

TEST(PosixSavesTest, AFileWithoutAnAclGetsNoneFromItsFoldersDefault) {
    PosixFixture f;
    SetXattr(f.temp.Path(), "system.posix_acl_default", Acl());
    const std::string path = f.Path("t.txt");
    Lay(path, "old");
    ASSERT_EQ(::removexattr(path.c_str(), "system.posix_acl_access"), 0);  // it was given the default
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    Testing::MemoryTextBox box(u"new");
    SaveTextBox(box, f.Wide("t.txt"));
    EXPECT_EQ(Slurp(path), "new\r\n");
    EXPECT_FALSE(Xattr(path, "system.posix_acl_access").has_value());
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0604u);
}

TEST(PosixSavesTest, EveryHardLinkOfASavedFileSeesTheNewContent) {
    PosixFixture f;
    Lay(f.Path("a.txt"), std::string(5000, 'o'));
    ::chmod(f.Path("a.txt").c_str(), 0640);
    ASSERT_EQ(::link(f.Path("a.txt").c_str(), f.Path("b.txt").c_str()), 0);
    const struct stat before = StatOf(f.Path("a.txt"));
    Testing::MemoryTextBox box(u"short");
    SaveTextBox(box, f.Wide("a.txt"));
    WriteIni(u"S", u"k", u"v", f.Wide("b.txt"));
    const struct stat after = StatOf(f.Path("b.txt"));
    EXPECT_EQ(Slurp(f.Path("a.txt")), "short\r\n[S]\r\nK=v\r\n");  // no tail of the longer old content
    EXPECT_EQ(Slurp(f.Path("b.txt")), Slurp(f.Path("a.txt")));
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    // In-place writers lock the file they write, through a lock file beside it.
    EXPECT_EQ(NamesIn(f.temp.Path()),
              (std::vector<std::string>{".a.txt.lock", ".b.txt.lock", "a.txt", "b.txt"}));
}

// Runs `body` in a child process as user 65534; true when it exited with 0.
template <typename Body>
bool AsAnotherUser(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(PosixSavesTest, AUserWhoCannotKeepTheOwnerWritesInPlaceAndNeverHandsOutASetIdFile) {
    struct Row {
        mode_t mode;
        bool saved;
    };
    const Row rows[] = {{0666, true}, {04777, false}, {02777, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        PosixFixture f;
        ::chmod(f.temp.Path().c_str(), 0777);
        const std::string path = f.Path("shared.txt");
        Lay(path, "old");
        ASSERT_EQ(::chown(path.c_str(), 65533, 65533), 0);
        ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
        EXPECT_EQ(AsAnotherUser([&] { return f.layer.WriteWholeFile(path, "new"); }), row.saved);
        const struct stat after = StatOf(path);
        EXPECT_EQ(Slurp(path), row.saved ? "new" : "old");
        EXPECT_EQ(after.st_uid, 65533u);
        EXPECT_EQ(after.st_gid, 65533u);
        EXPECT_EQ(after.st_mode & 07777, row.mode);
        EXPECT_EQ(NamesIn(f.temp.Path()), row.saved
                                              ? (std::vector<std::string>{".shared.txt.lock", "shared.txt"})
                                              : std::vector<std::string>{"shared.txt"});
    }
}

TEST(PosixSavesTest, SavesKilledWhileWritingLeaveTheOldOrTheNewFileAndNothingElse) {
    PosixFixture f;
    const std::string path = f.Path("big.txt");
    const std::string first(4 << 20, 'a'), second(4 << 20, 'b');
    Lay(path, first);
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;)
                f.layer.WriteWholeFile(path, round % 2 == 0 ? second : first);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + round % 7 * 3));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = Slurp(path);
        ASSERT_TRUE(now == first || now == second) << "round " << round;
    }
    // What a kill left, if anything, goes with the next save.
    ASSERT_TRUE(f.layer.WriteWholeFile(path, "done"));
    EXPECT_EQ(NamesIn(f.temp.Path()), std::vector<std::string>{"big.txt"});
}

TEST(PosixSavesTest, ASaveClearsThePrograms_LeftoversButNotThoseOfASaveStillRunning) {
    PosixFixture f;
    Lay(f.Path(".aolsave-dead01"), std::string(100000, 'x'));  // a killed save's
    Lay(f.Path(".aolsave-live01"), "y");                       // a running save's, held below
    Lay(f.Path(".aolsave-x"), "z");                            // not a name the program makes
    Lay(f.Path(".other"), "w");
    const int held = ::open(f.Path(".aolsave-live01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    Testing::MemoryTextBox box(u"new");
    SaveTextBox(box, f.Wide("t.txt"));
    ::close(held);
    EXPECT_EQ(NamesIn(f.temp.Path()),
              (std::vector<std::string>{".aolsave-live01", ".aolsave-x", ".other", "t.txt"}));
}

TEST(PosixSavesTest, AnyNameTheFileSystemTakesCanBeSaved) {
    for (const std::size_t length : {247u, 248u, 255u}) {
        SCOPED_TRACE(length);
        PosixFixture f;
        const std::string name = std::string(length - 4, 'n') + ".txt";
        Testing::MemoryTextBox box(u"text"), back;
        SaveTextBox(box, f.Wide(name));
        LoadTextBox(back, f.Wide(name));
        EXPECT_EQ(back.Text(), u"text\r\n");
        WriteIni(u"S", u"k", u"v", f.Wide(name));
        EXPECT_EQ(ReadIni(u"S", u"k", f.Wide(name)), u"v");
        // The settings write leaves its lock file, a short name standing for a long one.
        EXPECT_EQ(NamesIn(f.temp.Path()), (std::vector<std::string>{Posix::LockFileName(name), name}));
        EXPECT_LE(Posix::LockFileName(name).size(), 255u);
    }
}

TEST(PosixSavesTest, DosAttributesOfAnyLengthAreReadFromTheirHexTextAndKeptWhole) {
    struct Row {
        std::string stored;
        std::uint32_t bits;
    };
    const Row rows[] = {
        {ServerDosAttribute("0x22"), kAttributeHidden | kAttributeArchive},
        {ServerDosAttribute("0x1"), 0},  // read-only comes from the write permission alone
        {ServerDosAttribute("0x20") + std::string(300, '\xFF'), kAttributeArchive},
        {"0x4" + std::string(1, '\0') + "0x2", kAttributeSystem},  // what follows the NUL is not read
    };
    for (const Row& row : rows) {
        PosixFixture f;
        Lay(f.Path("a.txt"), "x");
        SetXattr(f.Path("a.txt"), "user.DOSATTRIB", row.stored);
        EXPECT_EQ(f.layer.ReadAttributes(f.Path("a.txt")), row.bits);
    }
    PosixFixture f;
    Lay(f.Path("a.txt"), "x");
    SetXattr(f.Path("a.txt"), "user.DOSATTRIB", ServerDosAttribute("0x20"));
    MakeFileReadOnly(f.Wide("a.txt"));
    EXPECT_EQ(Xattr(f.Path("a.txt"), "user.DOSATTRIB").value_or("<none>"), ServerDosAttribute("0x1"));
    MakeFileNormal(f.Wide("a.txt"));
    ASSERT_TRUE(f.layer.WriteWholeFile(f.Path("a.txt"), "y"));
    EXPECT_EQ(Xattr(f.Path("a.txt"), "user.DOSATTRIB").value_or("<none>"), ServerDosAttribute("0x20"));
}

}  // namespace
}  // namespace AolAutomation

namespace AolAutomation {
namespace {

// A file of several links is written in place under a lock that writers through every name meet: while one
// writer holds it through one name, a save or a settings write through another waits, here past a short
// bound, and fails with the content untouched; once it is let go, both go through.
TEST(PosixSavesTest, WritersOfAFileOfSeveralLinksMeetWhicheverNameTheyTake) {
    PosixFixture f;
    Lay(f.Path("a.txt"), "[S]\r\nold=1\r\n");
    ASSERT_EQ(::link(f.Path("a.txt").c_str(), f.Path("b.txt").c_str()), 0);
    Posix::PosixDesktopSystem layer(
        Posix::PosixOptions{f.temp.Path(), "/nonexistent", std::chrono::milliseconds(200)});
    {
        const auto through = Posix::ResolvePath(f.Path("b.txt"), Posix::Access::Write);
        ASSERT_TRUE(through.has_value());
        const Posix::FileLock held(*through, Posix::kLongestLockWait);
        ASSERT_TRUE(held.Held());
        EXPECT_FALSE(layer.WriteWholeFile(f.Path("a.txt"), "mixed"));
        EXPECT_FALSE(layer.WriteProfileValue("S", "k", "v", f.Path("a.txt")));
        EXPECT_EQ(Slurp(f.Path("a.txt")), "[S]\r\nold=1\r\n");
    }
    EXPECT_TRUE(layer.WriteWholeFile(f.Path("a.txt"), "[S]\r\nold=2\r\n"));
    EXPECT_TRUE(layer.WriteProfileValue("S", "k", "v", f.Path("b.txt")));
    EXPECT_EQ(Slurp(f.Path("a.txt")), "[S]\r\nold=2\r\nk=v\r\n");
}

// A file the writer may write, in a folder it may not, is written in place by every writer, as is a file
// of several links; a dangling link leads every writer to the file it names; the inode flags a user may set
// stay on a replaced file.
TEST(PosixSavesTest, EveryWriterTreatsUnwritableFoldersDanglingLinksAndInodeFlagsAlike) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to lay a folder another user may not write";
    struct Row {
        const char* what;
        bool settings;  // WriteIni, else SaveTextBox
    };
    for (const Row& row : {Row{"a save", false}, Row{"a settings write", true}}) {
        SCOPED_TRACE(row.what);
        PosixFixture f;
        ::chmod(f.temp.Path().c_str(), 0755);
        const std::string mine = f.Path("mine.ini");
        Lay(mine, "[S]\r\nold=1\r\n");
        ASSERT_EQ(::chown(mine.c_str(), 65534, 65534), 0);
        const ino_t before = StatOf(mine).st_ino;
        ASSERT_TRUE(AsAnotherUser([&] {
            Posix::PosixDesktopSystem layer(Posix::PosixOptions{f.temp.Path(), "/nonexistent"});
            return row.settings ? layer.WriteProfileValue("S", "K", "v", mine)
                                : layer.WriteWholeFile(mine, "[S]\r\nold=1\r\nK=v\r\n");
        }));
        EXPECT_EQ(Slurp(mine), "[S]\r\nold=1\r\nK=v\r\n");
        EXPECT_EQ(StatOf(mine).st_ino, before);

        // A dangling link of the writer's own: its target is made, the link stays.
        ASSERT_EQ(::symlink("made.ini", f.Path("link.ini").c_str()), 0);
        EXPECT_TRUE(row.settings ? f.layer.WriteProfileValue("S", "K", "v", f.Path("link.ini"))
                                 : f.layer.WriteWholeFile(f.Path("link.ini"), "[S]\r\nK=v\r\n"));
        EXPECT_EQ(Slurp(f.Path("made.ini")), "[S]\r\nK=v\r\n");
        struct stat link {};
        ASSERT_EQ(::lstat(f.Path("link.ini").c_str(), &link), 0);
        EXPECT_TRUE(S_ISLNK(link.st_mode));

        // No-dump, where the file system keeps it, stays on the file that replaces this one.
        const int fd = ::open(f.Path("made.ini").c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        const bool kept = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                          (flags |= FS_NODUMP_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        ::close(fd);
        if (!kept) continue;
        const ino_t old = StatOf(f.Path("made.ini")).st_ino;
        EXPECT_TRUE(row.settings ? f.layer.WriteProfileValue("S", "K", "w", f.Path("made.ini"))
                                 : f.layer.WriteWholeFile(f.Path("made.ini"), "[S]\r\nK=w\r\n"));
        EXPECT_NE(StatOf(f.Path("made.ini")).st_ino, old);
        const int again = ::open(f.Path("made.ini").c_str(), O_RDONLY | O_CLOEXEC);
        int now = 0;
        EXPECT_EQ(::ioctl(again, FS_IOC_GETFLAGS, &now), 0);
        EXPECT_NE(now & FS_NODUMP_FL, 0);
        ::close(again);
    }
}

}  // namespace
}  // namespace AolAutomation
