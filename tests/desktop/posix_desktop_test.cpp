// What the Linux layer keeps on disk: the DOS attributes shared with Samba and Wine, the write permission,
// dot names, whole replacement of a saved file, the settings folder, and the players it starts.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"
#include "desktop/file_attributes.h"
#include "desktop/list_files.h"
#include "desktop/settings_files.h"
#include "desktop/sound.h"
#include "desktop/text_box_files.h"
#include "platform/posix/posix_desktop_system.h"
#include "support/memory_controls.h"
#include "support/memory_desktop_controls.h"
#include "support/posix_fixture.h"
#include "support/temp_folder.h"

namespace AolAutomation {
namespace {

namespace fs = std::filesystem;

using Testing::Lay;
using Testing::Slurp;

std::optional<std::string> DosAttribute(const std::string& path) {
    char value[64] = {};
    const ssize_t size = ::getxattr(path.c_str(), "user.DOSATTRIB", value, sizeof value - 1);
    if (size < 0) return std::nullopt;
    return std::string(value, static_cast<std::size_t>(size));
}

bool Writable(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) != 0;
}

using Fixture = Testing::PosixFixture;

TEST(PosixDesktopTest, AttributesAreKeptAsSambaAndWineKeepThem) {
    struct Row {
        void (*call)(const std::u16string&);
        std::string stored;
        bool writable;
    };
    const Row rows[] = {
        {HideFile, "0x2", true},
        {MakeFileReadOnly, "0x1", false},
        {MakeFileNormal, "0x0", true},
    };
    for (const Row& row : rows) {
        Fixture f;
        Lay(f.Path("a.txt"), "x");
        row.call(f.Wide("a.txt"));
        EXPECT_EQ(DosAttribute(f.Path("a.txt")).value_or("<none>"), row.stored);
        EXPECT_EQ(Writable(f.Path("a.txt")), row.writable);
    }
}

TEST(PosixDesktopTest, AttributesSetByOtherToolsAreRead) {
    struct Row {
        std::string stored;
        std::uint32_t bits;
        bool found;
    };
    const Row rows[] = {
        {"0x20", 32, true}, {"0x22", 34, false},
        {"0x4", 4, false},  {std::string("0x1\0", 4), 1, true},  // with its NUL, as older Samba writes it
        {"junk", 32, true}, {"0x", 32, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        Fixture f;
        Lay(f.Path("a.txt"), "x");
        ASSERT_EQ(
            ::setxattr(f.Path("a.txt").c_str(), "user.DOSATTRIB", row.stored.data(), row.stored.size(), 0),
            0);
        // Read-only comes from the write permission alone.
        EXPECT_EQ(f.layer.ReadAttributes(f.Path("a.txt")), row.bits & ~kAttributeReadOnly);
        EXPECT_EQ(FileExists(f.Wide("a.txt")), row.found);
    }
}

TEST(PosixDesktopTest, ADotNameIsHiddenAndAFileWithoutWritePermissionIsReadOnly) {
    Fixture f;
    Lay(f.Path(".profile"), "x");
    Lay(f.Path("locked.txt"), "x");
    ::chmod(f.Path("locked.txt").c_str(), 0444);
    EXPECT_EQ(f.layer.ReadAttributes(f.Path(".profile")), kAttributeHidden | kAttributeArchive);
    EXPECT_FALSE(FileExists(f.Wide(".profile")));
    EXPECT_FALSE(FileExists(f.Wide("*profile")));
    MakeFileNormal(f.Wide(".profile"));  // not reached: the search does not find it
    EXPECT_FALSE(DosAttribute(f.Path(".profile")).has_value());
    EXPECT_EQ(FileAttributes(f.Wide("locked.txt")), kAttributeReadOnly | kAttributeArchive);
    EXPECT_EQ(f.layer.ReadAttributes(f.Path(".")), kAttributeFolder);
}

TEST(PosixDesktopTest, ASaveReplacesTheFileWholeAndKeepsItsModeAndAttributes) {
    Fixture f;
    Lay(f.Path("t.txt"), "old");
    ::chmod(f.Path("t.txt").c_str(), 0640);
    const std::string hidden = "0x2";
    ::setxattr(f.Path("t.txt").c_str(), "user.DOSATTRIB", hidden.data(), hidden.size(), 0);
    Testing::MemoryTextBox box(u"new");
    SaveTextBox(box, f.Wide("T.TXT"));  // the existing file, spelt another way
    EXPECT_EQ(Slurp(f.Path("t.txt")), "new\r\n");
    EXPECT_FALSE(fs::exists(f.Path("T.TXT")));
    EXPECT_EQ(fs::status(f.Path("t.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(DosAttribute(f.Path("t.txt")).value_or("<none>"), "0x22");
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(f.temp.Path()), fs::directory_iterator()), 1);
}

TEST(PosixDesktopTest, SavesThatCannotWriteLeaveTheOldFile) {
    Fixture f;
    Lay(f.Path("ro.txt"), "old");
    ::chmod(f.Path("ro.txt").c_str(), 0444);
    fs::create_directory(f.Path("folder.txt"));
    Testing::MemoryTextBox box(u"new");
    Testing::MemoryList list({u"new"});
    // A read-only file is refused whoever asks, root too, as the platform refuses it.
    SaveTextBox(box, f.Wide("ro.txt"));
    SaveListBox(f.Wide("ro.txt"), list);
    SaveListPair(f.Wide("ro.txt"), list, list);
    WriteIni(u"S", u"k", u"v", f.Wide("ro.txt"));
    EXPECT_EQ(Slurp(f.Path("ro.txt")), "old");
    SaveTextBox(box, f.Wide("folder.txt"));
    WriteIni(u"S", u"k", u"v", f.Wide("folder.txt"));
    EXPECT_TRUE(fs::is_directory(f.Path("folder.txt")));
    EXPECT_TRUE(fs::is_empty(f.Path("folder.txt")));
    SaveTextBox(box, f.Wide("none/a.txt"));
    EXPECT_FALSE(fs::exists(f.Path("none")));
    EXPECT_EQ(std::distance(fs::directory_iterator(f.temp.Path()), fs::directory_iterator()), 2);
}

TEST(PosixDesktopTest, ASettingsFileNamedWithoutAFolderGoesToTheSettingsFolder) {
    Fixture f;
    WriteIni(u"Options", u"Name", u"Ann", u"idle.ini");
    EXPECT_EQ(Slurp(f.Path("settings/idle.ini")), "[Options]\r\nNAME=Ann\r\n");
    EXPECT_EQ(ReadIni(u"options", u"name", u"idle.ini"), u"Ann");
}

TEST(PosixDesktopTest, ASettingsFolderWithANameBeyondAsciiIsUsedAsItIs) {
    Testing::TempFolder temp;
    const std::string folder = temp.Path() + "/jos\xC3\xA9/conf";  // UTF-8, as the environment gives it
    Posix::PosixDesktopSystem layer(Posix::PosixOptions{folder, "/nonexistent"});
    ScopedDesktopSystem installed(layer);
    WriteIni(u"S", u"k", u"caf\u00E9", u"caf\u00E9.ini");
    EXPECT_EQ(Slurp(folder + "/caf\xC3\xA9.ini"), "[S]\r\nK=caf\xE9\r\n");
    EXPECT_EQ(ReadIni(u"S", u"k", u"caf\u00E9.ini"), u"caf\u00E9");
}

TEST(PosixDesktopTest, TheDefaultSettingsFolderFollowsXdgConfigHome) {
    struct Row {
        const char* config;
        const char* home;
        const char* folder;
    };
    const Row rows[] = {
        {"/cfg", "/home/ann", "/cfg/mossydrumz-idle"},
        {nullptr, "/home/ann", "/home/ann/.config/mossydrumz-idle"},
        {"relative", "/home/ann", "/home/ann/.config/mossydrumz-idle"},
    };
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedConfig = oldConfig ? oldConfig : "", savedHome = oldHome ? oldHome : "";
    for (const Row& row : rows) {
        if (row.config) {
            ::setenv("XDG_CONFIG_HOME", row.config, 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        ::setenv("HOME", row.home, 1);
        EXPECT_EQ(Posix::PosixDesktopSystem().SettingsFolder(), row.folder);
    }
    oldConfig ? ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

// A player that writes its arguments, one a line, to a log beside it, and then plays for a long while.
void LayPlayer(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    Lay(path, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> \"" + folder + "/" + name +
                  ".log\"\nexec sleep 30\n");
    ::chmod(path.c_str(), 0755);
}

// A player that ignores SIGTERM, as some do while they hold the sound device.
void LayStubbornPlayer(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    Lay(path, "#!/bin/sh\ntrap '' TERM\necho \"$1\" >> \"" + folder + "/" + name + ".log\"\nexec sleep 30\n");
    ::chmod(path.c_str(), 0755);
}

// The players still running once no more than `count` are left, waiting a bounded while for those told
// to end: they are reaped by later calls, never waited for.
std::vector<pid_t> PlayersLeft(Posix::PosixDesktopSystem& layer, std::size_t count) {
    std::vector<pid_t> running = layer.RunningPlayers();
    for (int i = 0; i < 500 && running.size() > count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        running = layer.RunningPlayers();
    }
    return running;
}

// Waits, a bounded while, for a started player to have written its log.
std::string LogOf(const std::string& path) {
    for (int i = 0; i < 500 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Slurp(path);
}

TEST(PosixDesktopTest, PlayersAreStartedWithTheFileAsOneArgument) {
    Testing::TempFolder bin;
    LayPlayer(bin.Path(), "aplay");
    LayPlayer(bin.Path(), "mpv");
    Fixture f(bin.Path());
    Lay(f.Path("a b; $(touch x).wav"), "RIFF");
    Lay(f.Path("song \"1\".mid"), "MThd");
    Lay(f.Path("tune.mid"), "MThd");
    PlayWave(f.Wide("a b; $(touch x).wav"));
    EXPECT_EQ(LogOf(bin.Path() + "/aplay.log"), f.Path("a b; $(touch x).wav") + "\n");
    PlayMedia(f.Wide("TUNE.MID"));
    EXPECT_EQ(LogOf(bin.Path() + "/mpv.log"), "--no-video\n--really-quiet\n" + f.Path("tune.mid") + "\n");
    EXPECT_FALSE(fs::exists(f.Path("x")));
    EXPECT_EQ(f.layer.RunningPlayers().size(), 2u);
}

TEST(PosixDesktopTest, StopMediaEndsThePlayerItStartedForThatFileAlone) {
    Testing::TempFolder bin;
    LayPlayer(bin.Path(), "ffplay");
    Fixture f(bin.Path());
    Lay(f.Path("one.mid"), "MThd");
    Lay(f.Path("two.mid"), "MThd");
    PlayMedia(f.Wide("one.mid"));
    PlayMedia(f.Wide("two.mid"));
    const std::vector<pid_t> both = f.layer.RunningPlayers();
    ASSERT_EQ(both.size(), 2u);
    StopMedia(f.Wide("one.mid"));
    EXPECT_EQ(PlayersLeft(f.layer, 1), std::vector<pid_t>{both[1]});
    EXPECT_NE(::kill(both[0], 0), 0);  // gone, and reaped
    StopMedia(f.Wide("one.mid"));      // not playing: nothing to end
    EXPECT_EQ(PlayersLeft(f.layer, 1), std::vector<pid_t>{both[1]});
    StopMedia(f.Wide("two.mid"));
    EXPECT_TRUE(PlayersLeft(f.layer, 0).empty());
}

TEST(PosixDesktopTest, ANewWaveSoundEndsTheOneStillPlaying) {
    Testing::TempFolder bin;
    LayPlayer(bin.Path(), "paplay");
    Fixture f(bin.Path());
    Lay(f.Path("a.wav"), "RIFF");
    Lay(f.Path("b.wav"), "RIFF");
    PlayWave(f.Wide("a.wav"));
    const std::vector<pid_t> first = f.layer.RunningPlayers();
    PlayWave(f.Wide("b.wav"));
    const std::vector<pid_t> second = PlayersLeft(f.layer, 1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0], second[0]);
    EXPECT_NE(::kill(first[0], 0), 0);
}

TEST(PosixDesktopTest, APlayerThatIgnoresTheRequestToEndIsKilledLaterWithoutAWait) {
    Testing::TempFolder bin;
    LayStubbornPlayer(bin.Path(), "paplay");
    Fixture f(bin.Path());
    Lay(f.Path("a.wav"), "RIFF");
    Lay(f.Path("b.wav"), "RIFF");
    PlayWave(f.Wide("a.wav"));
    LogOf(bin.Path() + "/paplay.log");  // it ignores SIGTERM from here on
    const std::vector<pid_t> first = f.layer.RunningPlayers();
    ASSERT_EQ(first.size(), 1u);
    PlayWave(f.Wide("b.wav"));
    // The call came back while the old player still ran: nothing waited for it to end.
    EXPECT_EQ(::kill(first[0], 0), 0);
    EXPECT_EQ(f.layer.RunningPlayers().size(), 2u);
    // Once its grace is over a later call kills it, and it is reaped.
    const std::vector<pid_t> left = PlayersLeft(f.layer, 1);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0], first[0]);
    EXPECT_NE(::kill(first[0], 0), 0);
}

TEST(PosixDesktopTest, WithNoPlayerOnThePathNothingHappens) {
    Fixture f("/nonexistent");
    Lay(f.Path("a.wav"), "RIFF");
    PlayWave(f.Wide("a.wav"));
    PlayMedia(f.Wide("a.wav"));
    EXPECT_TRUE(f.layer.RunningPlayers().empty());
}

TEST(PosixDesktopTest, TheLayerEndsItsPlayersWhenItGoes) {
    for (const bool stubborn : {false, true}) {
        SCOPED_TRACE(stubborn ? "a player that ignores SIGTERM" : "a player that ends on SIGTERM");
        Testing::TempFolder bin;
        stubborn ? LayStubbornPlayer(bin.Path(), "paplay") : LayPlayer(bin.Path(), "paplay");
        std::vector<pid_t> started;
        {
            Fixture f(bin.Path());
            Lay(f.Path("a.wav"), "RIFF");
            PlayWave(f.Wide("a.wav"));
            LogOf(bin.Path() + "/paplay.log");
            started = f.layer.RunningPlayers();
        }
        ASSERT_EQ(started.size(), 1u);
        EXPECT_NE(::kill(started[0], 0), 0);
    }
}

}  // namespace
}  // namespace AolAutomation
