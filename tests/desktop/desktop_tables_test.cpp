// The file, attribute and settings-file tables, on the simulated layer and on the Linux layer in a real
// temporary folder.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/posix/posix_desktop_system.h"
#include "support/desktop_tables.h"
#include "support/memory_desktop_system.h"
#include "support/temp_folder.h"

namespace AolAutomation {
namespace {

struct SimGround {
    Testing::MemoryDesktopSystem files;
    Testing::DesktopGround ground{files, "C:\\t", '\\',
                                  [this](const std::string& path) { files.AddFolder(path); }};
    SimGround() { files.AddFolder("C:\\t"); }
};

struct LinuxGround {
    Testing::TempFolder temp;
    Posix::PosixDesktopSystem layer{Posix::PosixOptions{temp.Path() + "/settings", "/nonexistent"}};
    Testing::DesktopGround ground{layer, temp.Path(), '/',
                                  [](const std::string& path) { ::mkdir(path.c_str(), 0755); }};
};

TEST(MemoryDesktopSystemTablesTest, ExistenceSearchAndAttributes) {
    SimGround sim;
    Testing::RunExistenceTable(sim.ground);
}

TEST(MemoryDesktopSystemTablesTest, SettingsFilesReadAndWritten) {
    SimGround sim;
    Testing::RunProfileTables(sim.ground);
}

TEST(MemoryDesktopSystemTablesTest, SettingsKeysMeetInAnySpelling) {
    SimGround sim;
    Testing::RunProfileSpellings(sim.ground);
}

TEST(MemoryDesktopSystemTablesTest, NothingIsWrittenPastTheReadBound) {
    SimGround sim;
    Testing::RunSizeBoundTable(sim.ground);
}

TEST(LinuxDesktopTablesTest, NothingIsWrittenPastTheReadBound) {
    LinuxGround linux;
    Testing::RunSizeBoundTable(linux.ground);
}

TEST(LinuxDesktopTablesTest, ExistenceSearchAndAttributes) {
    LinuxGround linux;
    ASSERT_FALSE(linux.temp.Path().empty());
    Testing::RunExistenceTable(linux.ground);
}

TEST(LinuxDesktopTablesTest, SettingsFilesReadAndWritten) {
    LinuxGround linux;
    Testing::RunProfileTables(linux.ground);
}

TEST(LinuxDesktopTablesTest, SettingsKeysMeetInAnySpelling) {
    LinuxGround linux;
    Testing::RunProfileSpellings(linux.ground);
}

}  // namespace
}  // namespace AolAutomation
