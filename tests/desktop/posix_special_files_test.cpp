// Only regular files are files to the Linux layer: a pipe, a device or a socket at a path is neither found
// nor opened, and a file past the size bound is not read into memory.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "desktop/file_attributes.h"
#include "desktop/list_files.h"
#include "desktop/settings_files.h"
#include "desktop/text_box_files.h"
#include "support/memory_controls.h"
#include "support/memory_desktop_controls.h"
#include "support/posix_fixture.h"

namespace AolAutomation {
namespace {

using Testing::Lay;
using Testing::PosixFixture;
using Testing::Slurp;

// A listening socket bound at `path`; its descriptor.
int BindSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return fd;
}

TEST(PosixSpecialFilesTest, APipeADeviceOrASocketIsNeverFoundOpenedOrReplaced) {
    // Opening the pipe for reading would wait for a writer for ever: the alarm ends such a run.
    ::alarm(20);
    PosixFixture f;
    ASSERT_EQ(::mkfifo(f.Path("pipe.txt").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", f.Path("device.txt").c_str()), 0);
    const int socket = BindSocket(f.Path("sock.txt"));
    for (const std::string name : {"pipe.txt", "device.txt", "sock.txt", "PIPE.TXT"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileExists(f.Wide(name)));
        EXPECT_EQ(f.layer.ReadAttributes(f.Path(name)), kNoAttributes);
        EXPECT_FALSE(f.layer.WriteAttributes(f.Path(name), kAttributeHidden));
        Testing::MemoryTextBox box(u"before");
        LoadTextBox(box, f.Wide(name));
        EXPECT_EQ(box.Text(), u"before");  // nothing read: the text stays
        Testing::MemoryList list;
        LoadListBox(f.Wide(name), list);
        EXPECT_TRUE(list.Items().empty());
        EXPECT_EQ(ReadIni(u"S", u"k", f.Wide(name)), u"");
        WriteIni(u"S", u"k", u"v", f.Wide(name));
        SaveTextBox(box, f.Wide(name));
    }
    EXPECT_FALSE(FileExists(f.Wide("*.txt")));
    struct stat info {};
    EXPECT_TRUE(::stat(f.Path("pipe.txt").c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
    EXPECT_TRUE(::lstat(f.Path("device.txt").c_str(), &info) == 0 && S_ISLNK(info.st_mode));
    EXPECT_TRUE(::stat(f.Path("sock.txt").c_str(), &info) == 0 && S_ISSOCK(info.st_mode));
    ::close(socket);
    ::alarm(0);
}

TEST(PosixSpecialFilesTest, AFileLargerThanTheBoundIsRefusedUnread) {
    PosixFixture f;
    const std::string path = f.Path("huge.ini");
    Lay(path, "[S]\r\nK=v\r\n");
    // Sparse: it takes no room, but reading it whole would take the whole bound and more.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kLargestReadFile) + 1), 0);
    Testing::MemoryTextBox box(u"before");
    LoadTextBox(box, f.Wide("huge.ini"));
    EXPECT_EQ(box.Text(), u"before");  // nothing read: the text stays
    EXPECT_EQ(ReadIni(u"S", u"k", f.Wide("huge.ini")), u"");
    // Not replaced by a file that has lost what could not be read.
    WriteIni(u"S", u"k2", u"w", f.Wide("huge.ini"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(static_cast<std::size_t>(info.st_size), kLargestReadFile + 1);
    // At the bound it is still read.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kLargestReadFile)), 0);
    EXPECT_EQ(ReadIni(u"S", u"k", f.Wide("huge.ini")), u"v");
}

}  // namespace
}  // namespace AolAutomation
