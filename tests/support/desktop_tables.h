#pragma once
// The file, attribute and settings-file tables every desktop layer must pass: the simulated one, the Linux
// one on a real temporary folder and the Win32 one under Wine. A row holds what a known Wine difference
// gives instead, where Wine is known to differ from Windows.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"
#include "desktop/file_attributes.h"
#include "desktop/settings_files.h"
#include "support/side_by_side.h"

namespace AolAutomation::Testing {

// Where a table runs: the layer, an empty folder of its own, and how that layer names things in it.
struct DesktopGround {
    DesktopSystem& layer;
    std::string folder;
    char separator;
    std::function<void(const std::string& path)> makeFolder;
    bool wine = false;

    std::string Path(const std::string& name) const { return folder + separator + name; }
    std::u16string Wide(const std::string& name) const { return FromAnsi(Path(name)); }
};

// A file laid before a row: written with one byte, then given attributes through the helpers, in order:
// 'r' read-only, 'h' hidden, 'n' none; "/" makes a folder instead.
struct LaidFile {
    std::string name;
    std::string steps;
};

struct ExistenceRow {
    const char* what;
    std::vector<LaidFile> files;
    std::string asked;
    bool exists;
    std::int16_t attributes;
    // The attribute bits the layer itself reports for the first laid file, when the row looks at them.
    std::optional<std::uint32_t> layerBits = std::nullopt;
    // What Wine gives instead, where it differs from Windows.
    std::optional<bool> wineExists = std::nullopt;
    std::optional<std::int16_t> wineAttributes = std::nullopt;
    std::optional<std::uint32_t> wineLayerBits = std::nullopt;
};

inline const std::vector<ExistenceRow>& ExistenceRows() {
    static const std::vector<ExistenceRow> rows = {
        {"a plain new file is archived", {{"a.txt", ""}}, "a.txt", true, 32, 32u},
        {"read-only is found and read back alone", {{"a.txt", "r"}}, "a.txt", true, 1, 1u, {}, 33, 33u},
        {"hidden is not found, and reads as 0", {{"a.txt", "h"}}, "a.txt", false, 0, 2u, {}, {}, 34u},
        {"made normal clears the archive bit", {{"a.txt", "n"}}, "a.txt", true, 0, 0u, {}, 32, 32u},
        {"hiding a read-only file makes it writable", {{"a.txt", "rh"}}, "a.txt", false, 0, 2u, {}, {}, 34u},
        {"once hidden, the other calls no longer reach it",
         {{"a.txt", "hn"}},
         "a.txt",
         false,
         0,
         2u,
         {},
         {},
         34u},
        {"read-only, then normal", {{"a.txt", "rn"}}, "a.txt", true, 0, 0u, {}, 32, 32u},
        {"a missing file", {}, "a.txt", false, 0},
        {"letter case is ignored", {{"a.txt", ""}}, "A.TXT", true, 32},
        {"letter case of bytes past 0x7F is ignored", {{"caf\xE9.txt", ""}}, "CAF\xC9.TXT", true, 32},
        {"a folder is not found", {{"sub", "/"}}, "sub", false, 0},
        {"a folder that does not exist", {}, "none\\a.txt", false, 0},
        {"a star finds a plain file beside a hidden one, attributes 0",
         {{"a.txt", "h"}, {"b.txt", ""}},
         "*.txt",
         true,
         0},
        {"a star with only hidden matches finds none", {{"a.txt", "h"}}, "*.txt", false, 0},
        {"a star with only a folder matching finds none", {{"sub.txt", "/"}}, "*.txt", false, 0},
        {"a star matches ignoring letter case", {{"A.TXT", ""}}, "*.txt", true, 0},
        {"a star finds a read-only file", {{"a.txt", "r"}}, "?.TXT", true, 0},
        {"a question mark stands for one character", {{"ab.txt", ""}}, "a?.txt", true, 0},
        {"a question mark before the dot may stand for none", {{"a.txt", ""}}, "a?.txt", true, 0, {}, false},
        {"a question mark does not stand for two", {{"abc.txt", ""}}, "a?.txt", false, 0},
        {"star dot star finds a name without a dot", {{"readme", ""}}, "*.*", true, 0},
        {"another extension is not found", {{"a.txt", ""}}, "*.doc", false, 0},
    };
    return rows;
}

inline void LayFile(const DesktopGround& ground, const LaidFile& file) {
    if (file.steps == "/") {
        ground.makeFolder(ground.Path(file.name));
        return;
    }
    ASSERT_TRUE(ground.layer.WriteWholeFile(ground.Path(file.name), "x")) << file.name;
    for (char step : file.steps) {
        const std::u16string path = ground.Wide(file.name);
        if (step == 'r') MakeFileReadOnly(path);
        if (step == 'h') HideFile(path);
        if (step == 'n') MakeFileNormal(path);
    }
}

// Runs one row in its own subfolder `index` of the ground.
inline void RunExistenceRow(const DesktopGround& base, const ExistenceRow& row, std::size_t index) {
    SCOPED_TRACE(row.what);
    const std::string sub = base.Path("row" + std::to_string(index));
    base.makeFolder(sub);
    DesktopGround ground{base.layer, sub, base.separator, base.makeFolder, base.wine};
    ScopedDesktopSystem installed(ground.layer);
    for (const LaidFile& file : row.files)
        LayFile(ground, file);
    std::string asked = row.asked;
    for (char& c : asked) {
        if (c == '\\') c = ground.separator;
    }
    const bool wine = ground.wine;
    EXPECT_EQ(FileExists(ground.Wide(asked)), wine && row.wineExists ? *row.wineExists : row.exists);
    EXPECT_EQ(FileAttributes(ground.Wide(asked)),
              wine && row.wineAttributes ? *row.wineAttributes : row.attributes);
    if (row.layerBits) {
        EXPECT_EQ(ground.layer.ReadAttributes(ground.Path(row.files.front().name)),
                  wine && row.wineLayerBits ? *row.wineLayerBits : *row.layerBits);
    }
}

inline void RunExistenceTable(const DesktopGround& ground) {
    for (std::size_t i = 0; i < ExistenceRows().size(); ++i)
        RunExistenceRow(ground, ExistenceRows()[i], i);
}

// Settings files: reads of a file laid byte for byte.
struct ProfileReadRow {
    const char* what;
    std::optional<std::string> file;  // none: no file
    std::u16string section;
    std::u16string key;
    std::u16string value;
    std::optional<std::u16string> wineValue = std::nullopt;
};

inline const std::vector<ProfileReadRow>& ProfileReadRows() {
    static const std::vector<ProfileReadRow> rows = {
        {"names ignore letter case", "[Sec]\r\nName=Ann\r\n", u"sEC", u"NAME", u"Ann"},
        {"spaces around names and value are trimmed", "  [ Sec ]  \r\n  Name  =  Ann  \r\n", u"Sec", u"name",
         u"Ann"},
        {"outer double quotes are stripped", "[S]\r\nk=\"a b\"\r\n", u"S", u"k", u"a b"},
        {"outer single quotes are stripped", "[S]\r\nk='a b'\r\n", u"S", u"k", u"a b"},
        {"one quote alone stays", "[S]\r\nk=\"ab\r\n", u"S", u"k", u"\"ab"},
        {"no inline comments", "[S]\r\nk=a ; b\r\n", u"S", u"k", u"a ; b"},
        {"a value may hold =", "[S]\r\nk=a=b\r\n", u"S", u"k", u"a=b"},
        {"a comment line is no key", "[S]\r\n;k=1\r\nk=2\r\n", u"S", u"k", u"2"},
        {"the first of duplicate keys wins", "[S]\r\nk=1\r\nk=2\r\n", u"S", u"k", u"1"},
        {"the first of duplicate sections wins", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", u"S", u"k", u"1"},
        {"a key of another section", "[T]\r\nk=1\r\n[S]\r\nj=2\r\n", u"S", u"k", u""},
        {"lines ending in LF alone", "[S]\nk=v\n", u"S", u"k", u"v"},
        {"an empty value", "[S]\r\nk=\r\n", u"S", u"k", u""},
        {"letter case past 0x7F in a section", "[\xC9T\xC9]\r\nn=caf\xE9\r\n", u"\u00E9t\u00E9", u"n",
         u"caf\u00E9", u""},  // Wine folds only ASCII letters in names
        {"letter case past 0x7F in a key", "[s]\r\nN\xC9=caf\xE9\r\n", u"s", u"n\u00E9", u"caf\u00E9", u""},
        {"bytes past 0x7F in names of one case", "[\xE9]\r\n\xE9=caf\xE9\r\n", u"\u00E9", u"\u00E9",
         u"caf\u00E9"},
        {"a [ with no ] is a key line, not a section", "[S]\r\n[open\r\nk=1\r\n", u"S", u"k", u"1"},
        {"a key may begin with [", "[S]\r\n[k=6\r\n", u"S", u"[k", u"6"},
        {"a section's name runs to the last ]", "[a]b]\r\nx=2\r\n", u"a]b", u"x", u"2"},
        {"so the text before an inner ] names no section", "[a]b]\r\nx=2\r\n", u"a", u"x", u""},
        {"text after the last ] is no part of the name", "[c] ]tail\r\ny=3\r\n", u"c]", u"y", u"3"},
        {"a missing file", std::nullopt, u"S", u"k", u""},
        {"an empty file", "", u"S", u"k", u""},
        {"a value of 800 characters comes back as its first 749",
         "[S]\r\nk=" + std::string(800, 'v') + "\r\n", u"S", u"k", std::u16string(749, u'v')},
    };
    return rows;
}

// Writes: the file before (none: no file), one WriteIni, and the file after.
struct ProfileWriteRow {
    const char* what;
    std::optional<std::string> before;
    std::u16string section;
    std::u16string key;
    std::u16string value;
    std::optional<std::string> after;
    std::optional<std::string> wineAfter = std::nullopt;
    // What ReadIni of the key gives afterwards on Wine, where it differs from the value written.
    std::optional<std::u16string> wineReadBack = std::nullopt;
};

inline const std::vector<ProfileWriteRow>& ProfileWriteRows() {
    static const std::vector<ProfileWriteRow> rows = {
        {"the first write makes the file, the key in upper case", std::nullopt, u"Sec", u"Name", u"Ann",
         "[Sec]\r\nNAME=Ann\r\n"},
        {"an existing key keeps its place and spelling", "[Sec]\r\nName=old\r\nOther=1\r\n", u"sec", u"name",
         u"new", "[Sec]\r\nName=new\r\nOther=1\r\n"},
        {"a new key goes at the end of its section", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", u"a", u"z", u"3",
         "[A]\r\nx=1\r\nZ=3\r\n[B]\r\ny=2\r\n"},
        {"a new section goes at the end", "[A]\r\nx=1\r\n", u"B", u"y", u"2", "[A]\r\nx=1\r\n[B]\r\nY=2\r\n"},
        {"the first of duplicate sections takes it", "[A]\r\nx=1\r\n[A]\r\nx=2\r\n", u"A", u"x", u"9",
         "[A]\r\nx=9\r\n[A]\r\nx=2\r\n"},
        {"a last line without a line end", "[A]\r\nx=1", u"A", u"y", u"2", "[A]\r\nx=1\r\nY=2\r\n"},
        {"a letter with no upper case in the code page stays as it is", std::nullopt, u"S", u"Stra\u00DFe",
         u"v",
         "[S]\r\nSTRA\xDF"
         "E=v\r\n"},
        {"so it meets no key where it would have become ?", "[S]\r\nSTRA?E=other\r\n", u"S", u"Stra\u00DFe",
         u"v",
         "[S]\r\nSTRA?E=other\r\nSTRA\xDF"
         "E=v\r\n"},
        {"letters past 0x7F whose upper case is in the code page rise, \u00B5 stays", std::nullopt, u"S",
         u"\u00FF\u0161\u00E9\u00B5", u"v", "[S]\r\n\x9F\x8A\xC9\xB5=v\r\n", std::nullopt,
         u""},  // Wine folds only ASCII letters in names
        {"a section holding ] reads back", std::nullopt, u"x]y", u"k", u"1", "[x]y]\r\nK=1\r\n"},
        {"a key beginning with [ reads back", "[S]\r\nj=0\r\n", u"S", u"[k", u"1", "[S]\r\nj=0\r\n[K=1\r\n"},
        {"a new key goes after a [ line of its section", "[S]\r\n[open\r\n[T]\r\n", u"S", u"k", u"1",
         "[S]\r\n[open\r\nK=1\r\n[T]\r\n"},
        {"a key beginning with ; is no comment: it reads back", std::nullopt, u"S", u";k", u"1",
         "[S]\r\n;K=1\r\n"},
        {"spaces before a key are no part of it", std::nullopt, u"S", u" k", u"1", "[S]\r\n K=1\r\n",
         "[S]\r\nK=1\r\n"},  // Wine drops them as it writes
        {"spaces after a key are no part of it", "[S]\r\nK=0\r\n", u"S", u"k ", u"1", "[S]\r\nK=1\r\n"},
        {"an empty key reads back", std::nullopt, u"S", u"", u"1", "[S]\r\n=1\r\n"},
        {"an empty section reads back", std::nullopt, u"", u"k", u"1", "[]\r\nK=1\r\n",
         "K=1\r\n"},  // Wine puts its keys before the first header
        {"a value holding CR LF writes nothing", "[A]\r\nx=1\r\n", u"A", u"x", u"2\r\n[B]", "[A]\r\nx=1\r\n"},
        {"a key holding LF writes nothing", std::nullopt, u"A", u"x\ny", u"2", std::nullopt},
        {"a section holding CR writes nothing", std::nullopt, u"A\r", u"x", u"2", std::nullopt},
    };
    return rows;
}

// Names no read could find again, or that a read would take for other names: WriteIni leaves the file as it
// was, and ReadIni gives the default even where the file holds what the name would be cut or turned into.
struct UnreadableNameRow {
    const char* what;
    std::string file;
    std::u16string section;
    std::u16string key;
    std::u16string value = u"v";
};

inline const std::vector<UnreadableNameRow>& UnreadableNameRows() {
    using namespace std::string_literals;
    static const std::vector<UnreadableNameRow> rows = {
        {"a key holding = (read as the key before it)", "[S]\r\nA=1\r\n", u"S", u"a=b"},
        {"a key that is only =", "[S]\r\nA=1\r\n", u"S", u"="},
        {"a key in brackets (read as a section header)", "[S]\r\nj=0\r\n", u"S", u"[k]"},
        {"a key beginning with [ and holding ] further on", "[S]\r\nj=0\r\n", u"S", u"[a]b"},
        {"a key in brackets after blanks", "[S]\r\nj=0\r\n", u"S", u" \t\v[k]"},
        {"a key beginning with [ and a value holding ]", "[S]\r\nj=0\r\n", u"S", u"[k", u"x]"},
        {"a key holding NUL (cut there by the platform)", "[S]\r\nK=old\r\n", u"S", u"k\0x"s},
        {"a section holding NUL", "[S]\r\nK=old\r\n", u"S\0T"s, u"k"},
        {"a value holding NUL", "[S]\r\nK=old\r\n", u"S", u"j", u"a\0b"s},
        {"a key outside the code page (crossing as ?)", "[S]\r\nK?=old\r\n", u"S", u"k\u4E2D"},
        {"a section outside the code page", "[?]\r\nk=old\r\n", u"\u4E2D", u"k"},
        {"a section holding LF", "[S]\r\nK=old\r\n", u"S\n", u"k"},
    };
    return rows;
}

inline void RunUnreadableNames(const DesktopGround& ground) {
    ScopedDesktopSystem installed(ground.layer);
    std::size_t index = 0;
    for (const UnreadableNameRow& row : UnreadableNameRows()) {
        SCOPED_TRACE(row.what);
        const std::string name = "unreadable" + std::to_string(index++) + ".ini";
        ASSERT_TRUE(ground.layer.WriteWholeFile(ground.Path(name), row.file));
        WriteIni(row.section, row.key, row.value, ground.Wide(name));
        EXPECT_EQ(TestSupport::Printable(ground.layer.ReadWholeFile(ground.Path(name)).value_or("(none)")),
                  TestSupport::Printable(row.file));
        EXPECT_EQ(TestSupport::Printable(ReadIni(row.section, row.key, ground.Wide(name))), "");
    }
}

inline void RunProfileTables(const DesktopGround& ground) {
    RunUnreadableNames(ground);
    ScopedDesktopSystem installed(ground.layer);
    std::size_t index = 0;
    for (const ProfileReadRow& row : ProfileReadRows()) {
        SCOPED_TRACE(row.what);
        const std::string name = "read" + std::to_string(index++) + ".ini";
        if (row.file) {
            ASSERT_TRUE(ground.layer.WriteWholeFile(ground.Path(name), *row.file));
        }
        EXPECT_EQ(TestSupport::Printable(ReadIni(row.section, row.key, ground.Wide(name))),
                  TestSupport::Printable(ground.wine && row.wineValue ? *row.wineValue : row.value));
    }
    for (const ProfileWriteRow& row : ProfileWriteRows()) {
        SCOPED_TRACE(row.what);
        const std::string name = "write" + std::to_string(index++) + ".ini";
        if (row.before) {
            ASSERT_TRUE(ground.layer.WriteWholeFile(ground.Path(name), *row.before));
        }
        WriteIni(row.section, row.key, row.value, ground.Wide(name));
        const std::optional<std::string> after = ground.layer.ReadWholeFile(ground.Path(name));
        const std::optional<std::string>& expected = ground.wine && row.wineAfter ? row.wineAfter : row.after;
        EXPECT_EQ(after.has_value(), expected.has_value());
        if (after && expected) {
            EXPECT_EQ(TestSupport::Printable(*after), TestSupport::Printable(*expected));
        }
        if (row.after != row.before) {
            EXPECT_EQ(
                TestSupport::Printable(ReadIni(row.section, row.key, ground.Wide(name))),
                TestSupport::Printable(ground.wine && row.wineReadBack ? *row.wineReadBack : row.value));
        }
    }
}

// A key written in one spelling is found in every other.
inline void RunProfileSpellings(const DesktopGround& ground) {
    ScopedDesktopSystem installed(ground.layer);
    const std::u16string file = ground.Wide("spellings.ini");
    WriteIni(u"Options", u"Name", u"Ann", file);
    for (const char16_t* key : {u"NAME", u"name", u"Name", u"nAmE"})
        EXPECT_EQ(TestSupport::Printable(ReadIni(u"options", key, file)), "Ann")
            << TestSupport::Printable(key);
    EXPECT_EQ(ReadIni(u"Options", u"Other", file), u"");
    EXPECT_EQ(ReadIni(u"Elsewhere", u"Name", file), u"");
}

// No layer writes a file that its reads would refuse: a save or a settings write that would take the file
// past kLargestReadFile fails and leaves the old file whole; one that stays within it is made.
inline void RunSizeBoundTable(const DesktopGround& ground) {
    const std::string head = "[S]\r\nold=1\r\n;";
    // A settings file 17 bytes short of the bound: a new key of any use does not fit, a changed digit does.
    const std::string nearlyFull = head + std::string(kLargestReadFile - 17 - head.size(), 'x') + "\r\n";
    struct Row {
        const char* what;
        std::string before;
        std::function<bool()> write;
        bool written;
        std::size_t sizeAfter;
    };
    const std::string file = ground.Path("bound.ini");
    const Row rows[] = {
        {"a save one byte past the bound", "old",
         [&] { return ground.layer.WriteWholeFile(file, std::string(kLargestReadFile + 1, 'n')); }, false, 3},
        {"a save of the bound itself", "old",
         [&] { return ground.layer.WriteWholeFile(file, std::string(kLargestReadFile, 'n')); }, true,
         kLargestReadFile},
        {"a new key that would take the file past the bound", nearlyFull,
         [&] { return ground.layer.WriteProfileValue("S", "NEWKEY", std::string(40, 'v'), file); }, false,
         nearlyFull.size()},
        {"a changed value that keeps the file within it", nearlyFull,
         [&] { return ground.layer.WriteProfileValue("S", "old", "2", file); }, true, nearlyFull.size()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(ground.layer.WriteWholeFile(file, row.before));
        EXPECT_EQ(row.write(), row.written);
        const std::optional<std::string> after = ground.layer.ReadWholeFile(file);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->size(), row.sizeAfter);
        if (!row.written) {
            EXPECT_EQ(after->substr(0, 64), row.before.substr(0, 64));
        }
    }
}

}  // namespace AolAutomation::Testing
