// List boxes, combo boxes and list pairs saved and loaded back, on the simulated layer.

#include <gtest/gtest.h>

#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "desktop/desktop_backend.h"
#include "desktop/list_files.h"
#include "platform/sim/sim_window_system.h"
#include "support/expect_sequence.h"
#include "support/memory_controls.h"
#include "support/memory_desktop_system.h"
#include "support/side_by_side.h"

namespace AolAutomation {
namespace {

using Items = std::vector<std::u16string>;

std::vector<std::string> Printed(const Items& items) {
    std::vector<std::string> out;
    for (const auto& item : items)
        out.push_back(TestSupport::Printable(item));
    return out;
}

struct ListFilesFixture {
    Sim::SimWindowSystem desktop;
    TracingWindowSystem trace{desktop};
    ScopedWindowSystem window{trace};
    Testing::MemoryDesktopSystem files;
    ScopedDesktopSystem installed{files};
    std::string File(const char* path) {
        return TestSupport::Printable(files.Bytes(path).value_or("<none>"));
    }
};

// The bytes 0x80 to 0xFF in order, as file bytes and as the text they stand for.
std::string HighBytesText() {
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

std::u16string HighBytes() {
    return FromAnsi(HighBytesText());
}

// Items that hold commas, quotes or spaces: what the file holds, and what comes back.
struct RoundTrip {
    const char* what;
    Items items;
    std::string file;
    Items loaded;
};

const std::vector<RoundTrip>& RoundTrips() {
    static const std::vector<RoundTrip> rows = {
        {"plain items", {u"a", u"b"}, "a\r\nb\r\n", {u"a", u"b"}},
        {"an empty list leaves an empty file", {}, "", {}},
        {"a comma: quoted, comes back whole", {u"a, b"}, "\"a, b\"\r\n", {u"a, b"}},
        {"a leading space: quoted, kept", {u"  lead"}, "\"  lead\"\r\n", {u"  lead"}},
        {"trailing spaces are kept", {u"trail  "}, "trail  \r\n", {u"trail  "}},
        {"an empty item stays", {u"a", u"", u"b"}, "a\r\n\r\nb\r\n", {u"a", u"", u"b"}},
        {"a quote inside an item", {u"say \"hi\""}, "say \"hi\"\r\n", {u"say \"hi\""}},
        {"an item in quotes is written as it is and loses them", {u"\"q\""}, "\"q\"\r\n", {u"q"}},
        {"bytes past 0x7F", {u"caf\u00E9", u"\u20AC"}, "caf\xE9\r\n\x80\r\n", {u"caf\u00E9", u"\u20AC"}},
        {"every byte from 0x80 to 0xFF", {HighBytes()}, HighBytesText() + "\r\n", {HighBytes()}},
        {"an opening quote without a closing one costs only its own item",
         {u"\"open", u"after", u"\"", u"a, b", u"  lead", u"", u"\"a,b", u"\"q\" tail", u"x\"y", HighBytes(),
          u"last"},
         "\"open\r\nafter\r\n\"\r\n\"a, b\"\r\n\"  lead\"\r\n\r\n\"a,b\r\n\"q\" tail\r\nx\"y\r\n" +
             HighBytesText() + "\r\nlast\r\n",
         {u"open", u"after", u"", u"a, b", u"  lead", u"", u"a,b", u"q", u"x\"y", HighBytes(), u"last"}},
    };
    return rows;
}

TEST(ListFilesTest, ListBoxRoundTrips) {
    for (const RoundTrip& row : RoundTrips()) {
        SCOPED_TRACE(row.what);
        ListFilesFixture f;
        Testing::MemoryList list(row.items);
        SaveListBox(u"C:\\l.txt", list);
        EXPECT_EQ(f.File("C:\\l.txt"), TestSupport::Printable(row.file));
        Testing::MemoryList loaded;
        LoadListBox(u"C:\\l.txt", loaded);
        EXPECT_TRUE(TestSupport::SideBySidePrinted(Printed(row.loaded), Printed(loaded.Items())));
    }
}

TEST(ListFilesTest, ComboBoxRoundTrips) {
    for (const RoundTrip& row : RoundTrips()) {
        SCOPED_TRACE(row.what);
        ListFilesFixture f;
        Testing::MemoryCombo combo(row.items, u"shown");
        SaveComboBox(u"C:\\c.txt", combo);
        EXPECT_EQ(f.File("C:\\c.txt"), TestSupport::Printable(row.file));
        Testing::MemoryCombo loaded;
        LoadComboBox(u"C:\\c.txt", loaded);
        EXPECT_TRUE(TestSupport::SideBySidePrinted(Printed(row.loaded), Printed(loaded.Items())));
    }
}

TEST(ListFilesTest, LoadersReadTheFieldSyntaxOfFilesWrittenElsewhere) {
    struct Row {
        std::string file;
        Items items;
    };
    const Row rows[] = {
        {"a, b\r\n", {u"a", u"b"}},
        {"   a\r\n", {u"a"}},
        {"\"a, b\" , c\r\n", {u"a, b", u"c"}},
        {"a\nb\rc", {u"a", u"b", u"c"}},
        {"\r\n\r\n", {u"", u""}},
        {"\"open, to the end", {u"open, to the end"}},
        {"\"open, to its line end\r\nnext, one\r\n", {u"open, to its line end", u"next", u"one"}},
        {std::string(200000, 'z'), {std::u16string(200000, u'z')}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(TestSupport::Printable(row.file.substr(0, 40)));
        ListFilesFixture f;
        f.files.AddFile("C:\\f.txt", row.file);
        Testing::MemoryList list({u"kept"});
        LoadListBox(u"C:\\f.txt", list);
        Items expected = {u"kept"};
        expected.insert(expected.end(), row.items.begin(), row.items.end());
        EXPECT_TRUE(TestSupport::SideBySidePrinted(Printed(expected), Printed(list.Items())));
    }
}

TEST(ListFilesTest, LoadLetsMessagesThroughBeforeEachItem) {
    ListFilesFixture f;
    f.files.AddFile("C:\\f.txt", "a\r\nb\r\nc\r\n");
    Testing::MemoryList list;
    LoadListBox(u"C:\\f.txt", list);
    EXPECT_TRUE(Testing::SameSequence(
        {"DeliverPendingMessages()", "DeliverPendingMessages()", "DeliverPendingMessages()"},
        f.trace.Calls()));
    EXPECT_EQ(list.Items(), (Items{u"a", u"b", u"c"}));
}

TEST(ListFilesTest, ALoadReadsItsFileOnceSoAFileChangingMeanwhileCannotTearIt) {
    // A file that another program rewrites after each read.
    class Changing final : public DesktopSystem {
      public:
        std::optional<std::string> FindFile(const std::string&) override { return std::nullopt; }
        std::uint32_t ReadAttributes(const std::string&) override { return kNoAttributes; }
        bool WriteAttributes(const std::string&, std::uint32_t) override { return false; }
        std::optional<std::string> ReadWholeFile(const std::string&) override {
            return ++reads_ == 1 ? "a\r\nb\r\n" : "x\r\ny\r\nz\r\n";
        }
        bool WriteWholeFile(const std::string&, const std::string&) override { return false; }
        std::uint32_t ReadProfileValue(const std::string&, const std::string&, const std::string&,
                                       std::span<char>, const std::string&) override {
            return 0;
        }
        bool WriteProfileValue(const std::string&, const std::string&, const std::string&,
                               const std::string&) override {
            return false;
        }
        void PlayWaveSound(const std::string&, std::uint32_t) override {}
        void SendMediaCommand(const std::string&) override {}
        int reads_ = 0;
    } changing;
    ListFilesFixture f;
    ScopedDesktopSystem installed(changing);
    Testing::MemoryList list, second;
    LoadListBox(u"C:\\f.txt", list);
    EXPECT_EQ(list.Items(), (Items{u"a", u"b"}));
    LoadListPair(u"C:\\f.txt", list, second);
    EXPECT_EQ(list.Items(), (Items{u"a", u"b", u"x", u"y", u"z"}));
    EXPECT_EQ(changing.reads_, 2);
}

TEST(ListFilesTest, LoadsOfFilesThatCannotBeReadAddNothing) {
    ListFilesFixture f;
    f.files.AddFile("C:\\bad.txt", "a\r\n");
    f.files.FailReads("C:\\bad.txt");
    f.files.AddFolder("C:\\folder");
    for (const char16_t* path : {u"C:\\missing.txt", u"C:\\bad.txt", u"C:\\folder"}) {
        Testing::MemoryList list({u"kept"});
        Testing::MemoryList second;
        LoadListBox(path, list);
        LoadListPair(path, list, second);
        EXPECT_EQ(list.Items(), (Items{u"kept"})) << TestSupport::Printable(path);
        EXPECT_TRUE(second.Items().empty());
    }
    EXPECT_TRUE(f.trace.Calls().empty());
}

TEST(ListFilesTest, SavesThatCannotWriteLeaveTheOldFile) {
    ListFilesFixture f;
    f.files.AddFile("C:\\ro.txt", "old\r\n", kAttributeReadOnly);
    Testing::MemoryList list({u"new"});
    Testing::MemoryCombo combo({u"new"}, u"");
    SaveListBox(u"C:\\ro.txt", list);
    SaveComboBox(u"C:\\ro.txt", combo);
    SaveListPair(u"C:\\ro.txt", list, list);
    EXPECT_EQ(f.File("C:\\ro.txt"), "old\\x0D\\x0A");
}

TEST(ListFilesTest, PairsRoundTrip) {
    struct Row {
        const char* what;
        Items first, second;
        std::string file;
        Items firstLoaded, secondLoaded;
    };
    const Row rows[] = {
        {"plain pairs", {u"a", u"b"}, {u"1", u"2"}, "a*1\r\nb*2\r\n", {u"a", u"b"}, {u"1", u"2"}},
        {"a comma in either half quotes the whole pair",
         {u"a,b", u"c"},
         {u"1", u"2,3"},
         "\"a,b*1\"\r\n\"c*2,3\"\r\n",
         {u"a,b", u"c"},
         {u"1", u"2,3"}},
        {"a leading space quotes the pair", {u" a"}, {u"1"}, "\" a*1\"\r\n", {u" a"}, {u"1"}},
        {"a space leading the second half needs no quotes", {u"a"}, {u" 1"}, "a* 1\r\n", {u"a"}, {u" 1"}},
        {"a shorter second list gives empty halves",
         {u"a", u"b"},
         {u"1"},
         "a*1\r\nb*\r\n",
         {u"a", u"b"},
         {u"1", u""}},
        {"a longer second list: only as many lines as the first",
         {u"a"},
         {u"1", u"2"},
         "a*1\r\n",
         {u"a"},
         {u"1"}},
        {"a star in the first half splits there on load", {u"a*b"}, {u"c"}, "a*b*c\r\n", {u"a"}, {u"b*c"}},
        {"an opening quote without a closing one costs only its own pair",
         {u"\"open", u"b", u"\"", u"c, d", u" e", u"", HighBytes(), u"last"},
         {u"1", u"\"2", u"3", u"4", u"5,6", u"", HighBytes(), u"9"},
         "\"open*1\r\nb*\"2\r\n\"*3\r\n\"c, d*4\"\r\n\" e*5,6\"\r\n*\r\n" + HighBytesText() + "*" +
             HighBytesText() + "\r\nlast*9\r\n",
         {u"open", u"b", u"", u"c, d", u" e", u"", HighBytes(), u"last"},
         {u"1", u"\"2", u"3", u"4", u"5,6", u"", HighBytes(), u"9"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ListFilesFixture f;
        Testing::MemoryList first(row.first), second(row.second);
        SaveListPair(u"C:\\p.txt", first, second);
        EXPECT_EQ(f.File("C:\\p.txt"), TestSupport::Printable(row.file));
        Testing::MemoryList firstLoaded, secondLoaded;
        LoadListPair(u"C:\\p.txt", firstLoaded, secondLoaded);
        EXPECT_TRUE(TestSupport::SideBySidePrinted(Printed(row.firstLoaded), Printed(firstLoaded.Items())));
        EXPECT_TRUE(TestSupport::SideBySidePrinted(Printed(row.secondLoaded), Printed(secondLoaded.Items())));
    }
}

TEST(ListFilesTest, APairFieldWithoutAStarGoesWholeToTheFirstList) {
    ListFilesFixture f;
    f.files.AddFile("C:\\p.txt", "alone\r\nx*y\r\n");
    Testing::MemoryList first, second;
    LoadListPair(u"C:\\p.txt", first, second);
    EXPECT_EQ(first.Items(), (Items{u"alone", u"x"}));
    EXPECT_EQ(second.Items(), (Items{u"", u"y"}));
}

}  // namespace
}  // namespace AolAutomation
