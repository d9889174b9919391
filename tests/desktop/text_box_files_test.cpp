// A text box saved and loaded back, on the simulated layer.

#include <gtest/gtest.h>

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"
#include "desktop/text_box_files.h"
#include "desktop/tracing_desktop_system.h"
#include "support/expect_sequence.h"
#include "support/memory_desktop_controls.h"
#include "support/memory_desktop_system.h"
#include "support/side_by_side.h"

namespace AolAutomation {
namespace {

using TestSupport::Printable;

struct TextBoxFilesFixture {
    Testing::MemoryDesktopSystem files;
    TracingDesktopSystem trace{files};
    ScopedDesktopSystem installed{trace};
};

TEST(TextBoxFilesTest, SaveWritesTextAndCrLfAndLoadGivesTheWholeFileBack) {
    struct Row {
        std::u16string text;
        std::string bytes;
    };
    const Row rows[] = {
        {u"", "\r\n"},
        {u"hello", "hello\r\n"},
        {u"a, \"b\"\r\n c", "a, \"b\"\r\n c\r\n"},
        {u"caf\u00E9 \u20AC", "caf\xE9 \x80\r\n"},
        {std::u16string(100000, u'x'), std::string(100000, 'x') + "\r\n"},
    };
    for (const Row& row : rows) {
        TextBoxFilesFixture f;
        Testing::MemoryTextBox box(row.text);
        SaveTextBox(box, u"C:\\t.txt");
        EXPECT_EQ(Printable(f.files.Bytes("C:\\t.txt").value_or("<none>")), Printable(row.bytes));
        Testing::MemoryTextBox loaded(u"before");
        LoadTextBox(loaded, u"C:\\t.txt");
        EXPECT_EQ(Printable(loaded.Text()), Printable(row.text + u"\r\n"));
    }
}

TEST(TextBoxFilesTest, EverySaveAndLoadAddsAnotherLineEnd) {
    TextBoxFilesFixture f;
    Testing::MemoryTextBox box(u"a");
    for (int round = 0; round < 3; ++round) {
        SaveTextBox(box, u"C:\\t.txt");
        LoadTextBox(box, u"C:\\t.txt");
    }
    EXPECT_EQ(Printable(box.Text()), Printable(u"a\r\n\r\n\r\n"));
}

TEST(TextBoxFilesTest, EachIsOneWholeFileCall) {
    TextBoxFilesFixture f;
    Testing::MemoryTextBox box(u"x");
    SaveTextBox(box, u"C:\\t.txt");
    LoadTextBox(box, u"C:\\t.txt");
    EXPECT_TRUE(Testing::SameSequence(
        {
            R"(WriteWholeFile("C:\t.txt", "x\x0D\x0A") = true)",
            R"(ReadWholeFile("C:\t.txt") = "x\x0D\x0A")",
        },
        f.trace.Calls()));
}

TEST(TextBoxFilesTest, ALoadThatCannotReadLeavesTheTextBoxAsItWas) {
    TextBoxFilesFixture f;
    f.files.AddFile("C:\\unreadable.txt", "data");
    f.files.FailReads("C:\\unreadable.txt");
    f.files.AddFile("C:\\huge.txt", std::string(kLargestReadFile + 1, 'x'));  // past the size bound
    for (const char16_t* path :
         {u"C:\\missing.txt", u"C:\\unreadable.txt", u"C:\\huge.txt", u"C:\\none\\a.txt", u""}) {
        Testing::MemoryTextBox box(u"the user's text");
        LoadTextBox(box, path);
        EXPECT_EQ(box.Text(), u"the user's text") << Printable(path);
        EXPECT_EQ(box.Sets(), 0);
    }
}

TEST(TextBoxFilesTest, ASaveThatCannotWriteLeavesTheOldFile) {
    TextBoxFilesFixture f;
    f.files.AddFile("C:\\locked.txt", "old", kAttributeReadOnly);
    f.files.AddFile("C:\\failing.txt", "old");
    f.files.FailWrites("C:\\failing.txt");
    Testing::MemoryTextBox box(u"new");
    for (const char* path : {"C:\\locked.txt", "C:\\failing.txt"}) {
        SaveTextBox(box, FromAnsi(path));
        EXPECT_EQ(f.files.Bytes(path).value_or("<none>"), "old") << path;
    }
    SaveTextBox(box, u"C:\\none\\a.txt");
    EXPECT_FALSE(f.files.Bytes("C:\\none\\a.txt").has_value());
}

}  // namespace
}  // namespace AolAutomation
