// The inspector on the real window system, against the client double in fakeclient.exe and on a thread:
// the tree it reads is the windows that exist, with each window's program and the member list's entries,
// its checks hold and are not open as on the simulated desktop, and the client receives nothing from it
// but reads.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/aolinspect/inspect.h"
#include "client/win_constants.h"
#include "platform/win32/win32_process_name.h"
#include "support/clients.h"
#include "support/expect_sequence.h"

namespace AolAutomation {
namespace {

// The report's lines with handles and processes (their ids and programs), which differ from run to run,
// written as H and P.
std::vector<std::string> Normalised(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    const std::regex handle("0x[0-9A-F]{8}"), process("process [0-9]+( \\([^)]*\\))?");
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::regex_replace(std::regex_replace(line, handle, "H"), process, "process P"));
    return lines;
}

std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& first,
                                 const std::string& last) {
    std::vector<std::string> part;
    bool in = false;
    for (const std::string& line : lines) {
        if (line == first) in = true;
        if (in) part.push_back(line);
        if (in && line == last) break;
    }
    return part;
}

class InspectOnWindowsTest : public Testing::ClientTest {};

TEST_P(InspectOnWindowsTest, TheTreeIsTheClientsWindowsAndTheChecksHoldWhereTheyShould) {
    client().ShowWelcome("Idler");
    const WindowHandle room = client().OpenRoom("Town Square", {"Idler", "Ann"});
    const std::size_t seen = client().MessagesReceived(room).size();

    const std::string text = AolInspect::Inspect({}, Win32::ProcessImageName).report;
    const std::vector<std::string> report = Normalised(text);

    // The client's program: fakeclient.exe, or this test program when the double runs on a thread here.
    const std::string program =
        GetParam() == Testing::Where::OtherProcess ? "fakeclient.exe" : "aol_win_tests.exe";
    EXPECT_NE(text.find("\"AOL Frame25\" #1 \"America Online\" process "), std::string::npos) << text;
    EXPECT_NE(text.find(" (" + program + ") visible\n"), std::string::npos) << text;
    EXPECT_EQ(Win32::ProcessImageName(0), "");

    std::vector<std::string> expectedTree = {
        "Client window tree",
        "H \"AOL Frame25\" #1 \"America Online\" process P visible",
        "  H \"AOL Toolbar\" #1 \"\" process P visible",
        "    H \"_AOL_Toolbar\" #1 \"\" process P visible",
    };
    for (int i = 1; i <= 12; ++i)
        expectedTree.push_back("      H \"_AOL_Icon\" #" + std::to_string(i) + " \"\" process P visible");
    for (const char* line :
         {"      H \"_AOL_Combobox\" #1 \"\" process P visible",
          "        H \"Edit\" #1 \"\" process P visible", "  H \"MDIClient\" #1 \"\" process P visible",
          "    H \"AOL Child\" #1 \"Town Square\" process P visible",
          "      H \"RICHCNTL\" #1 \"\" process P visible", "      H \"RICHCNTL\" #2 \"\" process P visible",
          "      H \"_AOL_Listbox\" #1 \"\" process P visible", "        items (2): \"Idler\", \"Ann\"",
          "      H \"_AOL_Icon\" #1 \"\" process P visible",
          "      H \"_AOL_Icon\" #2 \"\" process P visible",
          "      H \"_AOL_Static\" #1 \"Town Square\" process P visible",
          "    H \"AOL Child\" #2 \"Welcome, Idler!\" process P visible"})
        expectedTree.push_back(line);
    EXPECT_TRUE(
        Testing::SameSequence(expectedTree, Between(report, "Client window tree", expectedTree.back())));
    EXPECT_TRUE(Testing::SameSequence(
        {"  chat room: the topmost \"AOL Child\" with \"RICHCNTL\", \"_AOL_Listbox\", \"_AOL_Icon\" and "
         "\"_AOL_Static\" children",
         "    holds: H MDIClient > AOL Child#1 \"Town Square\"",
         "  room input box: the chat room's second \"RICHCNTL\"",
         "    holds: H MDIClient > AOL Child#1 > RICHCNTL#2 \"\"",
         "  member list: the chat room's \"_AOL_Listbox\"",
         "    holds: H MDIClient > AOL Child#1 > _AOL_Listbox \"\", gives \"Idler\", \"Ann\""},
        Between(report,
                "  chat room: the topmost \"AOL Child\" with \"RICHCNTL\", \"_AOL_Listbox\", \"_AOL_Icon\" "
                "and \"_AOL_Static\" children",
                "    holds: H MDIClient > AOL Child#1 > _AOL_Listbox \"\", gives \"Idler\", \"Ann\"")));
    EXPECT_TRUE(Testing::SameSequence(
        {"  Welcome window: the topmost \"AOL Child\" captioned \"Welcome, \"...",
         "    holds: H MDIClient > AOL Child#2 \"Welcome, Idler!\", gives \"Idler\""},
        Between(report, "  Welcome window: the topmost \"AOL Child\" captioned \"Welcome, \"...",
                "    holds: H MDIClient > AOL Child#2 \"Welcome, Idler!\", gives \"Idler\"")));

    // Only reads reached the room: the caption and the class and state questions the window system answers
    // itself never reach the client's window procedure, and nothing was set, clicked or typed.
    const std::vector<FakeClient::Received> after = client().MessagesReceived(room);
    for (std::size_t i = seen; i < after.size(); ++i)
        EXPECT_TRUE(after[i].message == WM_GETTEXT || after[i].message == WM_GETTEXTLENGTH)
            << after[i].message;
    EXPECT_NE(text.find("\nSummary: 13 hold, 49 not open, 0 broken\n"), std::string::npos) << text;
}

TEST_P(InspectOnWindowsTest, WithoutARoomTheChatChecksAreNotOpen) {
    const AolInspect::Inspection inspection = AolInspect::Inspect({});
    const std::vector<std::string> report = Normalised(inspection.report);

    EXPECT_TRUE(Testing::SameSequence(
        {"  member list: the chat room's \"_AOL_Listbox\"", "    not open: no chat room is open"},
        Between(report, "  member list: the chat room's \"_AOL_Listbox\"",
                "    not open: no chat room is open")));
    EXPECT_EQ(inspection.broken, 0) << inspection.report;
}

INSTANTIATE_TEST_SUITE_P(Clients, InspectOnWindowsTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
