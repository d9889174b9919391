// The snapshot document: every field written comes back as it was (the client's Windows-1252 bytes
// included), members it does not know are passed over, and a document that is not a snapshot, is newer,
// or holds a field of the wrong kind is refused with where.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "fakeclient/model/snapshot_json.h"

namespace AolAutomation::FakeClient {
namespace {

ClientSnapshot Sample() {
    SnapshotWindow list;
    list.handle = 0x1016;
    list.className = "_AOL_Listbox";
    list.items = std::vector<std::string>{"Idler", "Ren\xE9", ""};
    list.members = std::vector<std::optional<std::string>>{"Idler", std::nullopt, "Ren\xE9"};
    SnapshotWindow view;
    view.handle = 0x1017;
    view.className = "RICHCNTL";
    view.caption = "";
    view.text = "a\r\nb\t\"\\\x81\x8D\x9D\xFF";
    view.visible = false;
    SnapshotWindow other;
    other.handle = 0xFFFFFFFF;
    other.className = "Static";
    other.client = false;
    other.process = 4294967295u;
    other.processName = "other.exe";
    SnapshotWindow room;
    room.handle = 0x1013;
    room.className = "AOL Child";
    room.caption = "Town Square";
    room.process = 200;
    room.processName = "fakeclient";
    room.children = {list, view, other};
    SnapshotWindow frame;
    frame.handle = 0x1000;
    frame.className = "AOL Frame25";
    frame.caption = "America Online";
    frame.children = {room};
    SnapshotWindow dialog;
    dialog.handle = 0x2000;
    dialog.className = "#32770";
    dialog.caption = "America Online";
    ClientSnapshot snapshot;
    snapshot.frame = frame;
    snapshot.dialogs = {dialog};
    snapshot.menuBar = {
        {"&File", 0, false,
         std::vector<SnapshotMenuItem>{{"&New\tCtrl+N", 101, false, std::nullopt},
                                       {"", 0, true, std::nullopt},
                                       {"E&xit", 0, false, std::nullopt}}},
        {"&Window", 0, false, std::vector<SnapshotMenuItem>{}},
    };
    return snapshot;
}

std::string ErrorOf(const std::string& document) {
    const auto read = ReadSnapshotJson(document);
    if (const std::string* error = std::get_if<std::string>(&read)) return *error;
    return "read";
}

TEST(SnapshotJson, EveryFieldComesBackAsWritten) {
    for (const ClientSnapshot& snapshot : {Sample(), ClientSnapshot{}}) {
        const auto read = ReadSnapshotJson(SnapshotJson(snapshot));
        ASSERT_TRUE(std::holds_alternative<ClientSnapshot>(read)) << std::get<std::string>(read);
        EXPECT_EQ(std::get<ClientSnapshot>(read), snapshot);
    }
}

TEST(SnapshotJson, WrittenToAStreamInPiecesItIsTheSameDocument) {
    // Captions that take several of the writer's pieces, one of them crossing a piece's end, and a
    // document smaller than a piece.
    ClientSnapshot large = Sample();
    for (std::size_t i = 0; i < 5; ++i) {
        SnapshotWindow child;
        child.handle = static_cast<std::uint32_t>(0x3000 + i);
        child.className = "AOL Child";
        child.caption = std::string(30000 + 7 * i, static_cast<char>('a' + i));
        large.frame->children.push_back(child);
    }
    for (const ClientSnapshot& snapshot : {large, Sample(), ClientSnapshot{}}) {
        std::ostringstream out;
        WriteSnapshotJson(snapshot, out);
        EXPECT_EQ(out.str(), SnapshotJson(snapshot));
    }
}

TEST(SnapshotJson, TextsAreUtf8InTheDocument) {
    const std::string json = SnapshotJson(Sample());
    EXPECT_NE(json.find("\"Ren\xC3\xA9\""), std::string::npos);
    EXPECT_NE(json.find("\"version\": 1"), std::string::npos);
}

TEST(SnapshotJson, MembersItDoesNotKnowArePassedOverAndLeftOutOnesTakeTheirDefaults) {
    const auto read = ReadSnapshotJson(
        "{\"format\": \"aol-client-snapshot\", \"version\": 1, \"taken\": {\"by\": [1, 2]},\n"
        " \"frame\": {\"class\": \"AOL Frame25\", \"colour\": \"blue\", \"children\": [{\"class\": "
        "\"MDIClient\"}]},\n"
        " \"menuBar\": [{\"text\": \"&File\", \"id\": 5, \"checked\": true}]}");
    ASSERT_TRUE(std::holds_alternative<ClientSnapshot>(read)) << std::get<std::string>(read);
    const ClientSnapshot& snapshot = std::get<ClientSnapshot>(read);
    ASSERT_TRUE(snapshot.frame);
    EXPECT_EQ(snapshot.frame->className, "AOL Frame25");
    EXPECT_TRUE(snapshot.frame->visible);
    EXPECT_TRUE(snapshot.frame->client);
    EXPECT_EQ(snapshot.frame->handle, 0u);
    EXPECT_FALSE(snapshot.frame->text);
    ASSERT_EQ(snapshot.frame->children.size(), 1u);
    EXPECT_EQ(snapshot.frame->children[0].className, "MDIClient");
    EXPECT_TRUE(snapshot.dialogs.empty());
    ASSERT_EQ(snapshot.menuBar.size(), 1u);
    EXPECT_EQ(snapshot.menuBar[0].id, 5u);
}

TEST(SnapshotJson, ADocumentThatIsNoSnapshotOrHoldsAWrongFieldIsRefusedWithWhere) {
    const std::string head = "{\"format\": \"aol-client-snapshot\", \"version\": 1, ";
    struct Case {
        std::string document;
        std::string error;
    };
    const Case cases[] = {
        {"[]", "line 1, column 1: the document is not an object"},
        {"{\"version\": 1}",
         "line 1, column 1: not a client snapshot: \"format\" is not \"aol-client-snapshot\""},
        {"{\"format\": \"other\"}",
         "line 1, column 12: not a client snapshot: \"format\" is not \"aol-client-snapshot\""},
        {"{\"format\": \"aol-client-snapshot\"}", "line 1, column 1: the snapshot has no \"version\""},
        {"{\"format\": \"aol-client-snapshot\", \"version\": 2}",
         "line 1, column 46: version 2 is newer than this program reads (1)"},
        {"{\"format\": \"aol-client-snapshot\", \"version\": 0}",
         "line 1, column 46: \"version\" is not a whole number from 1"},
        {head + "\"frame\": {\"caption\": \"x\"}}", "line 1, column 58: the window has no \"class\""},
        {head + "\"frame\": {\"class\": 7}}", "line 1, column 68: \"class\" is not a string"},
        {head + "\"frame\": {\"class\": \"A\", \"visible\": 1}}",
         "line 1, column 84: \"visible\" is not true or false"},
        {head + "\"frame\": {\"class\": \"A\", \"process\": -1}}",
         "line 1, column 84: \"process\" is not a whole number from 0 to 4294967295"},
        {head + "\"frame\": {\"class\": \"A\", \"handle\": 4096}}",
         "line 1, column 83: \"handle\" is not a hexadecimal number written \"0x...\""},
        {head + "\"frame\": {\"class\": \"A\", \"handle\": \"0x1G\"}}",
         "line 1, column 83: \"handle\" is not a hexadecimal number written \"0x...\""},
        {head + "\"frame\": {\"class\": \"A\", \"items\": \"Ann\"}}",
         "line 1, column 82: \"items\" is not an array"},
        {head + "\"frame\": {\"class\": \"A\", \"members\": [1]}}",
         "line 1, column 85: \"members\" is not a string"},
        {head + "\"frame\": {\"class\": \"A\", \"members\": {}}}",
         "line 1, column 84: \"members\" is not an array"},
        {head + "\"frame\": {\"class\": \"A\", \"children\": [1]}}",
         "line 1, column 86: a window is not an object"},
        {head + "\"dialogs\": {}}", "line 1, column 60: \"dialogs\" is not an array"},
        {head + "\"menuBar\": [\"File\"]}", "line 1, column 61: a menu entry is not an object"},
        {head + "\"menuBar\": [{\"text\": \"F\", \"items\": 3}]}",
         "line 1, column 84: \"items\" is not an array"},
        {head + "\"frame\": {\"class\": \"A\"", "line 1, column 71: the text ends inside an object"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.document), c.error) << c.document;
}

TEST(SnapshotJson, MoreWindowsOrEntriesThanTheBoundAreRefused) {
    std::string windows = "{\"format\": \"aol-client-snapshot\", \"version\": 1, \"dialogs\": [";
    for (std::size_t i = 0; i <= kMostSnapshotWindows; ++i)
        windows += std::string(i == 0 ? "" : ",") + "{\"class\": \"A\"}";
    windows += "]}";
    EXPECT_NE(ErrorOf(windows).find("more than 20000 windows"), std::string::npos) << ErrorOf(windows);

    std::string items =
        "{\"format\": \"aol-client-snapshot\", \"version\": 1, \"frame\": {\"class\": \"A\", \"items\": [";
    for (std::size_t i = 0; i <= kMostSnapshotEntries; ++i)
        items += std::string(i == 0 ? "" : ",") + "\"\"";
    items += "]}}";
    EXPECT_NE(ErrorOf(items).find("\"items\" has more than 65536 entries"), std::string::npos)
        << ErrorOf(items);
}

TEST(SnapshotFile, AFileThatIsMissingOrFaultyIsNamedInTheError) {
    EXPECT_EQ(std::get<std::string>(ReadSnapshotFile("/nonexistent/snapshot.json")),
              "cannot read the snapshot /nonexistent/snapshot.json: No such file or directory");
    EXPECT_EQ(std::get<std::string>(ReadSnapshotFile("/")), "cannot read the snapshot /: Is a directory");
    const std::string path = ::testing::TempDir() + "snapshot_file_test.json";
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("{\"format\": \"aol-client-snapshot\",\n \"version\": ", file);
        std::fclose(file);
    }
    EXPECT_EQ(std::get<std::string>(ReadSnapshotFile(path)),
              path + ": line 2, column 13: the text ends where a value was expected");
    std::remove(path.c_str());
}

TEST(SnapshotFile, AByteOrderMarkBeforeTheDocumentIsSkipped) {
    const std::string document =
        "{\"format\": \"aol-client-snapshot\", \"version\": 1, \"frame\": {\"class\": \"A\"}}";
    ASSERT_TRUE(std::holds_alternative<ClientSnapshot>(ReadSnapshotJson(document))) << ErrorOf(document);
    EXPECT_TRUE(std::holds_alternative<ClientSnapshot>(ReadSnapshotJson("\xEF\xBB\xBF" + document)))
        << ErrorOf("\xEF\xBB\xBF" + document);
    // Only at the start: one later is a fault of the document.
    EXPECT_FALSE(std::holds_alternative<ClientSnapshot>(ReadSnapshotJson(" \xEF\xBB\xBF" + document)));
}

}  // namespace
}  // namespace AolAutomation::FakeClient
