// Links and files that another local user plants for the Linux layer to write through: in a shared sticky
// folder, a link is followed only when the writer or the folder's owner made it, another owner's file is
// not written, and another user's leftovers are not removed; elsewhere the writer's own links work. Every
// row runs with root as the writer and with an unprivileged one.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/file_attributes.h"
#include "desktop/settings_files.h"
#include "desktop/text_box_files.h"
#include "platform/posix/profile_text.h"
#include "support/memory_desktop_controls.h"
#include "support/posix_fixture.h"

namespace AolAutomation {
namespace {

using Testing::Lay;
using Testing::Slurp;

constexpr uid_t kNobody = 65534;
constexpr uid_t kStranger = 65533;

// Runs `body` in a child process as `uid` (root stays root) and gives back what it printed.
template <typename Body>
std::string RunAs(uid_t uid, Body body) {
    int out[2];
    if (::pipe(out) != 0) return "<no pipe>";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        if (uid != 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(2);
        const std::string said = body();
        (void)!::write(out[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string said;
    char chunk[256];
    for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "<child failed>";
}

// A folder of the writer's own (where its private file lives), a shared sticky one (/tmp's kind) and one
// of the writer's that is not sticky (its home, with a dotfiles folder).
struct Ground {
    Testing::TempFolder temp;
    uid_t writer;
    uid_t attacker;
    std::string Path(const std::string& name) const { return temp.Path() + "/" + name; }

    Ground(uid_t writerUid, uid_t attackerUid) : writer(writerUid), attacker(attackerUid) {
        ::chmod(temp.Path().c_str(), 0755);
        for (const char* folder : {"private", "home", "home/dotfiles"}) {
            ::mkdir(Path(folder).c_str(), 0700);
            (void)!::chown(Path(folder).c_str(), writer, writer);
        }
        ::mkdir(Path("shared").c_str(), 0777);
        ::chmod(Path("shared").c_str(), 01777);
    }
    void Own(const std::string& name, uid_t uid) const { (void)!::lchown(Path(name).c_str(), uid, uid); }
    void Link(const std::string& name, const std::string& target, uid_t owner) const {
        (void)!::symlink(Path(target).c_str(), Path(name).c_str());
        Own(name, owner);
    }
};

TEST(PosixPlantedFilesTest, LinksAndFilesPlantedByAnotherUserAreNeverWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant files as other users";
    struct Row {
        const char* what;
        // Lays the row's ground; the writer then saves, writes a key and reads both back through `path`.
        void (*lay)(const Ground&);
        const char* path;
        // The file the path leads to, or would lead to through a link; none when it must not be there.
        const char* reached;
        std::optional<std::string> reachedAfter;
        const char* loaded;  // the text box after LoadTextBox (kept when nothing could be read), "|", ReadIni
    };
    const std::string written = "new\r\n[S]\r\nK=v\r\n";
    const Row rows[] = {
        {"another's link in the shared folder to the writer's private file",
         [](const Ground& g) { g.Link("shared/report.txt", "private/secret.ini", g.attacker); },
         "shared/report.txt", "private/secret.ini", "[S]\r\nk=old\r\n", "before|"},
        {"another's empty 0666 file planted in the shared folder",
         [](const Ground& g) {
             Lay(g.Path("shared/report.txt"), "");
             ::chmod(g.Path("shared/report.txt").c_str(), 0666);
             g.Own("shared/report.txt", g.attacker);
         },
         "shared/report.txt", "shared/report.txt", "", "|"},
        {"another's dangling link in the shared folder",
         [](const Ground& g) { g.Link("shared/report.txt", "private/made.ini", g.attacker); },
         "shared/report.txt", "private/made.ini", std::nullopt, "before|"},
        {"the writer's own link in the shared folder",
         [](const Ground& g) { g.Link("shared/report.txt", "private/secret.ini", g.writer); },
         "shared/report.txt", "private/secret.ini", written, "new\r\n[S]\r\nK=v\r\n|v"},
        {"the folder owner's link in the shared folder",
         [](const Ground& g) { g.Link("shared/report.txt", "private/secret.ini", 0); }, "shared/report.txt",
         "private/secret.ini", written, "new\r\n[S]\r\nK=v\r\n|v"},
        {"the writer's own dangling link makes its target",
         [](const Ground& g) { g.Link("shared/report.txt", "private/made.ini", g.writer); },
         "shared/report.txt", "private/made.ini", written, "new\r\n[S]\r\nK=v\r\n|v"},
        {"a new file in the shared folder", [](const Ground&) {}, "shared/fresh.ini", "shared/fresh.ini",
         written, "new\r\n[S]\r\nK=v\r\n|v"},
        {"a settings file kept as a link into a dotfiles folder",
         [](const Ground& g) {
             Lay(g.Path("home/dotfiles/app.ini"), "[S]\r\nk=old\r\n");
             g.Own("home/dotfiles/app.ini", g.writer);
             g.Link("home/app.ini", "home/dotfiles/app.ini", g.writer);
         },
         "home/app.ini", "home/dotfiles/app.ini", written, "new\r\n[S]\r\nK=v\r\n|v"},
    };
    for (const auto& [writer, attacker] : {std::pair{uid_t{0}, kNobody}, std::pair{kNobody, kStranger}}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (writer == 0 ? ", root writing" : ", unprivileged writing"));
            const Ground g(writer, attacker);
            Lay(g.Path("private/secret.ini"), "[S]\r\nk=old\r\n");
            ::chmod(g.Path("private/secret.ini").c_str(), 0600);
            g.Own("private/secret.ini", writer);
            // Another user's own file of the name the program gives its temporary files.
            Lay(g.Path("shared/.aolsave-mydata"), "theirs");
            g.Own("shared/.aolsave-mydata", attacker);
            row.lay(g);
            const std::string path = g.Path(row.path);
            struct stat planted {};
            const uid_t pathOwner = ::lstat(path.c_str(), &planted) == 0 ? planted.st_uid : writer;
            const std::string loaded = RunAs(writer, [&] {
                Posix::PosixDesktopSystem layer(Posix::PosixOptions{g.Path("private"), "/nonexistent"});
                const ScopedDesktopSystem installed(layer);
                Testing::MemoryTextBox box(u"new"), back(u"before");
                SaveTextBox(box, FromAnsi(path));
                WriteIni(u"S", u"k", u"v", FromAnsi(path));
                LoadTextBox(back, FromAnsi(path));
                const std::u16string value = ReadIni(u"S", u"k", FromAnsi(path));
                MakeFileReadOnly(FromAnsi(path));
                return ToAnsi(back.Text() + u"|" + value);
            });
            EXPECT_EQ(loaded, row.loaded);
            struct stat info {};
            const bool there = ::stat(g.Path(row.reached).c_str(), &info) == 0;
            EXPECT_EQ(there, row.reachedAfter.has_value());
            if (there && row.reachedAfter) {
                EXPECT_EQ(Slurp(g.Path(row.reached)), *row.reachedAfter);
            }
            // The attribute calls reach what the writes reach, and nothing else.
            if (there) {
                EXPECT_EQ((info.st_mode & 0222) == 0, row.reachedAfter == written)
                    << std::oct << info.st_mode;
            }
            // A link stays a link, and what the attacker owns stays the attacker's.
            struct stat entry {};
            ASSERT_EQ(::lstat(path.c_str(), &entry), 0);
            EXPECT_EQ(S_ISLNK(entry.st_mode), std::string(row.reached) != row.path);
            EXPECT_EQ(entry.st_uid, pathOwner);
            EXPECT_EQ(Slurp(g.Path("shared/.aolsave-mydata")), "theirs");
        }
    }
}

// Two writers at once keep every key, whether they name the file directly, through a link into another
// folder, or in a folder they may write but not read. Each row is a test of its own, so that the rows (each
// some hundreds of locked, synced writes) run side by side.
struct TwoWritersRow {
    const char* what;
    const char* first;
    const char* second;
    uid_t writer;
    mode_t folderMode;
};

// Printed by what it checks, not as bytes (which hold addresses, and would rename the test on every run).
void PrintTo(const TwoWritersRow& row, std::ostream* out) {
    *out << row.what;
}

class PosixTwoWritersTest : public testing::TestWithParam<TwoWritersRow> {};

TEST_P(PosixTwoWritersTest, KeepEveryKeyThroughLinksAndUnreadableFolders) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a writer as another user";
    const TwoWritersRow& row = GetParam();
    constexpr int kKeys = 300;
    SCOPED_TRACE(row.what);
    Testing::TempFolder temp;
    ::chmod(temp.Path().c_str(), 0755);
    const std::string a = temp.Path() + "/a", b = temp.Path() + "/b";
    ::mkdir(a.c_str(), 0755);
    ::mkdir(b.c_str(), 0755);
    ASSERT_EQ(::symlink("../a/s.ini", (b + "/link.ini").c_str()), 0);
    for (const std::string& folder : {a, b})
        (void)!::chown(folder.c_str(), row.writer, row.writer);
    ::chmod(a.c_str(), row.folderMode);
    EXPECT_TRUE(Testing::WriteKeysSideBySide(
        temp.Path(), {temp.Path() + "/" + row.first, temp.Path() + "/" + row.second}, kKeys, row.writer));
    ::chmod(a.c_str(), 0755);
    const std::string bytes = Slurp(a + "/s.ini");
    std::vector<std::string> lost;
    for (const char prefix : {'A', 'B'}) {
        for (int k = 0; k < kKeys; ++k) {
            const std::string key = prefix + std::to_string(k);
            if (!Profile::ReadValue(bytes, "S", key)) lost.push_back(key);
        }
    }
    EXPECT_EQ(lost, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PosixTwoWritersTest,
    testing::Values(TwoWritersRow{"one through a link into the folder", "a/s.ini", "b/link.ini", 0, 0755},
                    TwoWritersRow{"both through links", "b/link.ini", "b/link.ini", 0, 0755},
                    TwoWritersRow{"a folder the writers may write but not read", "a/s.ini", "a/s.ini",
                                  kNobody, 0333}),
    // Named after the row, so CTest lists each row by what it checks.
    [](const testing::TestParamInfo<TwoWritersRow>& row) {
        std::string name = row.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

// Whoever may only read the settings, or not even that, cannot hold a writer up: the lock lies on a file
// only the settings' writers can open.
TEST(PosixPlantedFilesTest, AUserWhoMayNotWriteTheSettingsCannotHoldAWriterUp) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to hold locks as another user";
    Testing::TempFolder temp;
    ::chmod(temp.Path().c_str(), 0755);
    const std::string file = temp.Path() + "/s.ini";
    Posix::PosixDesktopSystem layer(
        Posix::PosixOptions{temp.Path(), "/nonexistent", std::chrono::milliseconds(300)});
    ASSERT_TRUE(layer.WriteProfileValue("S", "first", "1", file));
    ::chmod(file.c_str(), 0644);
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        // Every lock a reader can take: the folder's, a shared one and a read lock on the file itself.
        const int folder = ::open(temp.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int settings = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct flock range {};
        range.l_type = F_RDLCK;
        range.l_whence = SEEK_SET;
        const bool held = ::flock(folder, LOCK_EX) == 0 && ::flock(settings, LOCK_SH) == 0 &&
                          ::fcntl(settings, F_OFD_SETLK, &range) == 0;
        // The lock file itself is not even open to it.
        const bool opened = ::open((temp.Path() + "/.s.ini.lock").c_str(), O_RDONLY | O_CLOEXEC) >= 0;
        const char said = held && !opened ? 'y' : 'n';
        (void)!::write(ready[1], &said, 1);
        char end = 0;
        (void)!::read(done[0], &end, 1);
        ::_exit(0);
    }
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    EXPECT_EQ(said, 'y');
    EXPECT_TRUE(layer.WriteProfileValue("S", "second", "2", file));
    (void)!::write(done[1], "x", 1);
    ::waitpid(holder, nullptr, 0);
    for (const int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);
    EXPECT_EQ(Slurp(file), "[S]\r\nfirst=1\r\nsecond=2\r\n");
}

}  // namespace
}  // namespace AolAutomation
