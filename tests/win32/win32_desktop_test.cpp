// The file, attribute and settings-file tables on the Win32 layer, in a real temporary folder; where Wine
// differs from Windows, the rows say what Wine gives. Then how the layer saves a file.

#include <gtest/gtest.h>

#include "platform/win32/windows_sdk.h"

#include <array>
#include <set>
#include <string>

#include "client/ansi_text.h"
#include "client/memory_controls.h"
#include "desktop/desktop_backend.h"
#include "desktop/list_files.h"
#include "desktop/platform_desktop.h"

#include "platform/win32/win32_desktop_system.h"
#include "support/desktop_tables.h"
#include "win32/support/wine.h"

namespace AolAutomation {
namespace {

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA data{};
    const HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &data);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = data.cFileName;
            if (name == "." || name == "..") continue;
            const std::string path = folder + "\\" + name;
            ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                RemoveTree(path);
            } else {
                ::DeleteFileA(path.c_str());
            }
        } while (::FindNextFileA(search, &data));
        ::FindClose(search);
    }
    ::RemoveDirectoryA(folder.c_str());
}

// A fresh folder under the temporary folder, gone at the end with all it holds.
class WinTempFolder {
  public:
    WinTempFolder() {
        char base[MAX_PATH + 1] = {};
        ::GetTempPathA(MAX_PATH, base);
        static int made = 0;
        path_ = std::string(base) + "aoldesk" + std::to_string(::GetCurrentProcessId()) + "_" +
                std::to_string(++made);
        ::CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~WinTempFolder() { RemoveTree(path_); }
    WinTempFolder(const WinTempFolder&) = delete;
    WinTempFolder& operator=(const WinTempFolder&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

struct WinGround {
    WinTempFolder temp;
    Win32::Win32DesktopSystem layer;
    Testing::DesktopGround ground{layer, temp.Path(), '\\',
                                  [](const std::string& path) { ::CreateDirectoryA(path.c_str(), nullptr); },
                                  Testing::OnWine()};
};

TEST(Win32DesktopTablesTest, EveryFunctionIsFound) {
    Win32::Win32DesktopSystem layer;
    EXPECT_TRUE(layer.Complete());
}

TEST(Win32DesktopTablesTest, ExistenceSearchAndAttributes) {
    WinGround win;
    Testing::RunExistenceTable(win.ground);
}

TEST(Win32DesktopTablesTest, SettingsFilesReadAndWritten) {
    WinGround win;
    Testing::RunProfileTables(win.ground);
}

TEST(Win32DesktopTablesTest, SettingsKeysMeetInAnySpelling) {
    WinGround win;
    Testing::RunProfileSpellings(win.ground);
}

TEST(Win32DesktopTablesTest, NothingIsWrittenPastTheReadBound) {
    WinGround win;
    Testing::RunSizeBoundTable(win.ground);
}

// The names of the files in `folder`.
std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA data{};
    const HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = data.cFileName;
        if (name != "." && name != "..") names.insert(name);
    } while (::FindNextFileA(search, &data));
    ::FindClose(search);
    return names;
}

TEST(Win32DesktopSaveTest, AReadOnlyFileLeftByAnEarlierSaveIsNotInTheWay) {
    WinGround win;
    const std::string folder = win.temp.Path();
    ASSERT_TRUE(win.layer.WriteWholeFile(folder + "\\a.txt", "old"));
    for (const char* stale : {"\\a.txt.~sav", "\\b.txt.~sav"}) {
        ASSERT_TRUE(win.layer.WriteWholeFile(folder + stale, "stale"));
        ASSERT_TRUE(win.layer.WriteAttributes(folder + stale, kAttributeReadOnly));
    }
    EXPECT_TRUE(win.layer.WriteWholeFile(folder + "\\a.txt", "replaced"));
    EXPECT_TRUE(win.layer.WriteWholeFile(folder + "\\b.txt", "new"));
    EXPECT_EQ(win.layer.ReadWholeFile(folder + "\\a.txt").value_or("<none>"), "replaced");
    EXPECT_EQ(win.layer.ReadWholeFile(folder + "\\b.txt").value_or("<none>"), "new");
    EXPECT_EQ(win.layer.ReadWholeFile(folder + "\\a.txt.~sav").value_or("<none>"), "stale");
    EXPECT_NE(win.layer.ReadAttributes(folder + "\\a.txt.~sav") & kAttributeReadOnly, 0u);
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"a.txt", "a.txt.~sav", "b.txt", "b.txt.~sav"}));
}

TEST(Win32DesktopSaveTest, ATargetAtThePathLimitIsWrittenAndReplaced) {
    WinGround win;
    const std::string folder = win.temp.Path();
    // The longest path the platform's narrow calls take: MAX_PATH less its closing NUL.
    const std::string name = std::string(MAX_PATH - 1 - folder.size() - 1 - 4, 'n') + ".txt";
    const std::string path = folder + "\\" + name;
    ASSERT_EQ(path.size(), static_cast<std::size_t>(MAX_PATH - 1));
    EXPECT_TRUE(win.layer.WriteWholeFile(path, "first"));
    EXPECT_TRUE(win.layer.WriteWholeFile(path, "second"));
    EXPECT_EQ(win.layer.ReadWholeFile(path).value_or("<none>"), "second");
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{name}));
}

TEST(Win32DesktopSaveTest, AReplacedFileKeepsItsHiddenAndSystemBits) {
    WinGround win;
    const std::string path = win.temp.Path() + "\\kept.txt";
    ASSERT_TRUE(win.layer.WriteWholeFile(path, "old"));
    ASSERT_TRUE(win.layer.WriteAttributes(path, kAttributeHidden | kAttributeSystem));
    EXPECT_TRUE(win.layer.WriteWholeFile(path, "new"));
    EXPECT_EQ(win.layer.ReadWholeFile(path).value_or("<none>"), "new");
    EXPECT_EQ(win.layer.ReadAttributes(path), kAttributeHidden | kAttributeSystem | kAttributeArchive);
    EXPECT_EQ(NamesIn(win.temp.Path()), (std::set<std::string>{"kept.txt"}));
}

// Device names and device paths are refused before anything is opened (opening COM1 may wait for ever), as
// is a file too large to read; each call returns its natural empty result.
TEST(Win32DesktopSaveTest, DevicesAndHugeFilesAreRefusedAtOnce) {
    WinGround win;
    const std::string folder = win.temp.Path();
    for (const std::string name : {"COM1", "aux", "NUL", "CON", "LPT1", "com1.txt", "Con .ini", "lpt2.log"}) {
        SCOPED_TRACE(name);
        const std::string path = folder + "\\" + name;
        EXPECT_FALSE(win.layer.ReadWholeFile(path).has_value());
        EXPECT_FALSE(win.layer.WriteWholeFile(path, "x"));
        EXPECT_FALSE(win.layer.FindFile(path).has_value());
        std::array<char, 16> buffer{};
        EXPECT_EQ(win.layer.ReadProfileValue("S", "k", "d", buffer, path), 1u);
        EXPECT_EQ(std::string(buffer.data()), "d");
        EXPECT_FALSE(win.layer.WriteProfileValue("S", "k", "v", path));
    }
    for (const char* path : {"\\\\.\\COM1", "\\\\.\\PhysicalDrive0", "//./nul"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(win.layer.ReadWholeFile(path).has_value());
        EXPECT_FALSE(win.layer.WriteWholeFile(path, "x"));
    }
    // A name that only begins like a device is a file.
    EXPECT_TRUE(win.layer.WriteWholeFile(folder + "\\console.txt", "x"));
    EXPECT_EQ(win.layer.ReadWholeFile(folder + "\\console.txt").value_or("<none>"), "x");
    // A sparse file far past the bound (and past what a 32-bit program can hold) reads as unreadable.
    const std::string huge = folder + "\\huge.txt";
    const HANDLE file =
        ::CreateFileA(huge.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    size.QuadPart = 3ll << 30;
    ASSERT_TRUE(::SetFilePointerEx(file, size, nullptr, FILE_BEGIN));
    ASSERT_TRUE(::SetEndOfFile(file));
    ::CloseHandle(file);
    EXPECT_FALSE(win.layer.ReadWholeFile(huge).has_value());
    std::array<char, 16> buffer{};
    EXPECT_EQ(win.layer.ReadProfileValue("S", "k", "", buffer, huge), 0u);
}

// A save killed while writing leaves its temporary file; the next save in that folder removes it, but not
// the file of a save still running, which holds it open.
TEST(Win32DesktopSaveTest, TheNextSaveRemovesATemporaryFileAKilledSaveLeft) {
    WinGround win;
    const std::string folder = win.temp.Path();
    // Laid by hand: a save through the layer would clear the ones laid before it.
    const auto lay = [&](const std::string& name, const std::string& bytes) {
        const HANDLE file = ::CreateFileA((folder + "\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD done = 0;
        const bool laid = file != INVALID_HANDLE_VALUE &&
                          ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
        ::CloseHandle(file);
        return laid;
    };
    ASSERT_TRUE(lay("~00abcde", std::string(5 << 20, 'k')));  // a killed save's
    ASSERT_TRUE(lay("~1234567", "live"));
    ASSERT_TRUE(lay("~notmine", "user's"));
    const HANDLE live = ::CreateFileA((folder + "\\~1234567").c_str(), GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(live, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(win.layer.WriteWholeFile(folder + "\\a.txt", "new"));
    ::CloseHandle(live);
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"a.txt", "~1234567", "~notmine"}));
}

// With no desktop installed, the helpers use Windows' layer: a save reaches a real file and loads back.
TEST(Win32DesktopTablesTest, WithNoneInstalledTheHelpersUseWindowsLayer) {
    EXPECT_NE(dynamic_cast<Win32::Win32DesktopSystem*>(&Desk()), nullptr);
    EXPECT_EQ(&Desk(), &PlatformDesktop());

    WinTempFolder temp;
    const std::string path = temp.Path() + "\\members.txt";
    MemoryList saved({u"Ann", u"Caf\u00e9"});
    SaveListBox(FromAnsi(path), saved);
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    char bytes[64] = {};
    DWORD read = 0;
    ::ReadFile(file, bytes, sizeof bytes, &read, nullptr);
    ::CloseHandle(file);
    EXPECT_EQ(std::string(bytes, read), "Ann\r\nCaf\xE9\r\n");
    MemoryList loaded;
    LoadListBox(FromAnsi(path), loaded);
    EXPECT_EQ(loaded.Items(), saved.Items());
}

}  // namespace
}  // namespace AolAutomation
