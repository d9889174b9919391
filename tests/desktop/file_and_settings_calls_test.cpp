// What the attribute and settings routines ask of the platform, call by call, on the simulated layer.

#include <gtest/gtest.h>

#include <cstring>

#include "desktop/desktop_backend.h"
#include "desktop/file_attributes.h"
#include "desktop/null_desktop_system.h"
#include "desktop/settings_files.h"
#include "desktop/tracing_desktop_system.h"
#include "support/expect_sequence.h"
#include "support/memory_desktop_system.h"

namespace AolAutomation {
namespace {

struct SettingsCallsFixture {
    Testing::MemoryDesktopSystem files;
    TracingDesktopSystem trace{files};
    ScopedDesktopSystem installed{trace};
    SettingsCallsFixture() {
        files.AddFile("C:\\a.txt", "x", kAttributeArchive | kAttributeReadOnly);
        files.AddFile("C:\\h.txt", "x", kAttributeHidden);
    }
};

TEST(FileAndSettingsCallsTest, AttributeRoutines) {
    struct Row {
        const char* what;
        void (*call)();
        std::vector<std::string> calls;
        std::uint32_t afterwards;  // of C:\a.txt
    };
    const Row rows[] = {
        {"FileExists searches once",
         [] { EXPECT_TRUE(FileExists(u"C:\\a.txt")); },
         {R"(FindFile("C:\a.txt") = "a.txt")"},
         33},
        {"FileExists of the empty path asks nothing", [] { EXPECT_FALSE(FileExists(u"")); }, {}, 33},
        {"FileAttributes searches, then reads",
         [] { EXPECT_EQ(FileAttributes(u"c:\\A.TXT"), 33); },
         {R"(FindFile("c:\A.TXT") = "a.txt")", R"(ReadAttributes("c:\A.TXT") = 33)"},
         33},
        {"HideFile replaces the whole set",
         [] { HideFile(u"C:\\a.txt"); },
         {R"(FindFile("C:\a.txt") = "a.txt")", R"(WriteAttributes("C:\a.txt", 2) = true)"},
         2},
        {"MakeFileReadOnly",
         [] { MakeFileReadOnly(u"C:\\a.txt"); },
         {R"(FindFile("C:\a.txt") = "a.txt")", R"(WriteAttributes("C:\a.txt", 1) = true)"},
         1},
        {"MakeFileNormal",
         [] { MakeFileNormal(u"C:\\a.txt"); },
         {R"(FindFile("C:\a.txt") = "a.txt")", R"(WriteAttributes("C:\a.txt", 0) = true)"},
         0},
        {"a hidden file is not reached",
         [] { MakeFileNormal(u"C:\\h.txt"); },
         {R"(FindFile("C:\h.txt") = none)"},
         33},
        {"a missing file gives 0 after the search",
         [] { EXPECT_EQ(FileAttributes(u"C:\\none"), 0); },
         {R"(FindFile("C:\none") = none)"},
         33},
        {"wildcards: the attribute routines ask nothing",
         [] {
             HideFile(u"C:\\*.txt");
             MakeFileReadOnly(u"C:\\?.txt");
             MakeFileNormal(u"C:\\a.tx?");
             EXPECT_EQ(FileAttributes(u"C:\\*"), 0);
         },
         {},
         33},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SettingsCallsFixture f;
        row.call();
        EXPECT_TRUE(Testing::SameSequence(row.calls, f.trace.Calls()));
        EXPECT_EQ(f.files.Attributes("C:\\a.txt"), row.afterwards);
    }
}

TEST(FileAndSettingsCallsTest, SettingsRoutines) {
    struct Row {
        const char* what;
        void (*call)();
        std::vector<std::string> calls;
    };
    const Row rows[] = {
        {"WriteIni stores the key in upper case",
         [] { WriteIni(u"Options", u"Name\u00E9", u"Ann", u"idle.ini"); },
         {R"(WriteProfileValue("Options", "NAME\xC9", "Ann", "idle.ini") = true)"}},
        {"ReadIni asks in lower case, empty default, 750 characters of room",
         [] { EXPECT_EQ(ReadIni(u"Options", u"NAME", u"idle.ini"), u""); },
         {R"(ReadProfileValue("Options", "name", "", 750, "idle.ini") = 0)"}},
        {"a line break in the value writes nothing", [] { WriteIni(u"S", u"k", u"a\r\n[T]", u"f.ini"); }, {}},
        {"a line break in the key writes nothing", [] { WriteIni(u"S", u"k\rj", u"v", u"f.ini"); }, {}},
        {"a line break in the section writes nothing", [] { WriteIni(u"S]\n[T", u"k", u"v", u"f.ini"); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SettingsCallsFixture f;
        row.call();
        EXPECT_TRUE(Testing::SameSequence(row.calls, f.trace.Calls()));
    }
}

TEST(FileAndSettingsCallsTest, ReadIniHoldsAPlatformThatClaimsTooMuchToItsBuffer) {
    // A platform that fills the whole buffer with no closing NUL and claims more than the buffer holds.
    class Boastful final : public DesktopSystem {
      public:
        std::optional<std::string> FindFile(const std::string&) override { return std::nullopt; }
        std::uint32_t ReadAttributes(const std::string&) override { return kNoAttributes; }
        bool WriteAttributes(const std::string&, std::uint32_t) override { return false; }
        std::optional<std::string> ReadWholeFile(const std::string&) override { return std::nullopt; }
        bool WriteWholeFile(const std::string&, const std::string&) override { return false; }
        std::uint32_t ReadProfileValue(const std::string&, const std::string&, const std::string&,
                                       std::span<char> buffer, const std::string&) override {
            std::memset(buffer.data(), 'v', buffer.size());
            return 100000;
        }
        bool WriteProfileValue(const std::string&, const std::string&, const std::string&,
                               const std::string&) override {
            return false;
        }
        void PlayWaveSound(const std::string&, std::uint32_t) override {}
        void SendMediaCommand(const std::string&) override {}
    } boastful;
    ScopedDesktopSystem installed(boastful);
    EXPECT_EQ(ReadIni(u"S", u"k", u"f.ini"), std::u16string(749, u'v'));
}

TEST(FileAndSettingsCallsTest, OnADesktopWithNoFilesNothingIsFoundAndNothingBreaks) {
    NullDesktopSystem none;
    ScopedDesktopSystem installed(none);
    EXPECT_FALSE(FileExists(u"C:\\a.txt"));
    EXPECT_EQ(FileAttributes(u"C:\\a.txt"), 0);
    WriteIni(u"S", u"k", u"v", u"f.ini");
    EXPECT_EQ(ReadIni(u"S", u"k", u"f.ini"), u"");
}

}  // namespace
}  // namespace AolAutomation
