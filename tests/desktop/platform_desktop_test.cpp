// With no desktop installed, the desktop helpers use Linux's layer: a save reaches a real file, a load
// reads it back, and an installed desktop still takes over for its guard's lifetime.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/ansi_text.h"
#include "client/memory_controls.h"
#include "desktop/desktop_backend.h"
#include "desktop/file_attributes.h"
#include "desktop/list_files.h"
#include "desktop/null_desktop_system.h"
#include "desktop/platform_desktop.h"
#include "platform/posix/posix_desktop_system.h"
#include "support/posix_fixture.h"
#include "support/temp_folder.h"

namespace AolAutomation {
namespace {

using Testing::Slurp;

TEST(PlatformDesktopTest, WithNoneInstalledTheHelpersUseLinuxsLayer) {
    EXPECT_NE(dynamic_cast<Posix::PosixDesktopSystem*>(&Desk()), nullptr);
    EXPECT_EQ(&Desk(), &PlatformDesktop());
}

TEST(PlatformDesktopTest, ASaveWithNoneInstalledReachesARealFileAndLoadsBack) {
    Testing::TempFolder temp;
    const std::string path = temp.Path() + "/members.txt";
    MemoryList saved({u"Ann", u"Bob, the builder", u"Caf\u00e9"});
    SaveListBox(FromAnsi(path), saved);

    EXPECT_EQ(Slurp(path), "Ann\r\n\"Bob, the builder\"\r\nCaf\xE9\r\n");
    EXPECT_TRUE(FileExists(FromAnsi(path)));
    MemoryList loaded;
    LoadListBox(FromAnsi(path), loaded);
    EXPECT_EQ(loaded.Items(), saved.Items());
}

TEST(PlatformDesktopTest, AnInstalledDesktopTakesOverUntilItsGuardEnds) {
    Testing::TempFolder temp;
    const std::string path = temp.Path() + "/kept.txt";
    MemoryList list({u"one"});
    {
        NullDesktopSystem none;
        ScopedDesktopSystem guard(none);
        EXPECT_EQ(&Desk(), &none);
        SaveListBox(FromAnsi(path), list);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(&Desk(), &PlatformDesktop());
    SaveListBox(FromAnsi(path), list);
    EXPECT_EQ(Slurp(path), "one\r\n");
}

}  // namespace
}  // namespace AolAutomation
