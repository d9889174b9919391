// Settings writes from several processes at once on the Linux layer: none loses another's keys, and a
// writer that dies holding the lock does not stop the next.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/posix/posix_folder_lock.h"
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
    std::vector<pid_t> writers;
    for (const char* writer : {"A", "B"}) {
        const pid_t child = ::fork();
        if (child == 0) {
            Posix::PosixDesktopSystem layer(Posix::PosixOptions{f.temp.Path(), "/nonexistent"});
            bool all = true;
            for (int k = 0; k < kKeys; ++k)
                all = layer.WriteProfileValue("S", writer + std::to_string(k), "v", file) && all;
            ::_exit(all ? 0 : 1);
        }
        writers.push_back(child);
    }
    for (const pid_t child : writers) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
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
        const Posix::FolderLock lock(f.temp.Path());
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(f.layer.WriteProfileValue("S", "k", "v", f.Path("a.ini")));
    EXPECT_EQ(Slurp(f.Path("a.ini")), "[S]\r\nk=v\r\n");
}

}  // namespace
}  // namespace AolAutomation
