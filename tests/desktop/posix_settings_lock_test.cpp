// Settings writes from several processes at once on the Linux layer: none loses another's keys, and a
// writer that dies holding the lock does not stop the next.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/posix/posix_file_lock.h"
#include "platform/posix/profile_text.h"
#include "support/posix_fixture.h"

namespace AolAutomation {
namespace {

using Testing::PosixFixture;
using Testing::Slurp;

TEST(PosixSettingsLockTest, TwoProcessesWritingOneFileKeepEveryKey) {
    PosixFixture f;
    const std::string file = f.Path("race.ini");
    constexpr int kKeys = 300;
    EXPECT_TRUE(Testing::WriteKeysSideBySide(f.temp.Path(), {file, file}, kKeys));
    const std::string bytes = Slurp(file);
    int kept = 0;
    for (const char* writer : {"A", "B"}) {
        for (int k = 0; k < kKeys; ++k)
            kept += Profile::ReadValue(bytes, "S", writer + std::to_string(k)).has_value() ? 1 : 0;
    }
    EXPECT_EQ(kept, 2 * kKeys);
}

TEST(PosixSettingsLockTest, AWriterKilledWhileHoldingTheLockDoesNotStopTheNext) {
    PosixFixture f;
    const pid_t child = ::fork();
    if (child == 0) {
        const auto at = Posix::ResolvePath(f.Path("a.ini"), Posix::Access::Write);
        const Posix::FileLock lock(*at, Posix::kLongestLockWait);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(f.layer.WriteProfileValue("S", "k", "v", f.Path("a.ini")));
    EXPECT_EQ(Slurp(f.Path("a.ini")), "[S]\r\nk=v\r\n");
}

// The wait has an absolute bound: a holder that keeps writes landing in the folder no longer stretches it,
// and one that lets go within it is waited for. Each row's holder keeps the lock for `holdMs`.
TEST(PosixSettingsLockTest, TheWaitEndsAtItsBoundWhateverTheHolderDoesAndNotBefore) {
    struct Row {
        const char* name;
        bool touching;
        int holdMs;
        bool written;
    };
    const Row rows[] = {
        {"holder landing writes past the bound", true, 3000, false},
        {"holder idle past the bound", false, 3000, false},
        {"holder letting go within the bound", false, 100, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PosixFixture f;
        Posix::PosixDesktopSystem layer(Posix::PosixOptions{
            f.temp.Path(), "/nonexistent", std::chrono::milliseconds(row.holdMs > 1000 ? 300 : 5000)});
        Testing::Lay(f.Path("a.ini"), "[S]\r\nold=1\r\n");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            const auto at = Posix::ResolvePath(f.Path("a.ini"), Posix::Access::Write);
            const Posix::FileLock lock(*at, Posix::kLongestLockWait);
            const char held = lock.Held() ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            for (int waited = 0; waited < row.holdMs; waited += 50) {
                if (row.touching) {
                    const std::string made = f.Path("made.tmp");
                    ::close(::open(made.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
                    ::rename(made.c_str(), f.Path("landed.ini").c_str());
                }
                ::usleep(50000);
            }
            ::_exit(0);
        }
        char held = 0;
        ASSERT_EQ(::read(ready[0], &held, 1), 1);
        ASSERT_EQ(held, 'y');
        EXPECT_EQ(layer.WriteProfileValue("S", "k", "v", f.Path("a.ini")), row.written);
        EXPECT_EQ(Slurp(f.Path("a.ini")), row.written ? "[S]\r\nold=1\r\nk=v\r\n" : "[S]\r\nold=1\r\n");
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
    }
}

}  // namespace
}  // namespace AolAutomation
