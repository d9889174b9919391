// The inspector on the real window system, against the client double in fakeclient.exe and on a thread:
// the tree it reads is the windows that exist, its checks hold and fail as on the simulated desktop, and
// the client receives nothing from it but reads.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/aolinspect/inspect.h"
#include "client/win_constants.h"
#include "support/clients.h"
#include "support/expect_sequence.h"

namespace AolAutomation {
namespace {

// The report's lines with handles and process ids, which differ from run to run, written as H and P.
std::vector<std::string> Normalised(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    const std::regex handle("0x[0-9A-F]{8}"), process("process [0-9]+");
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

    const std::vector<std::string> report = Normalised(AolInspect::Inspect({}));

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
          "      H \"_AOL_Listbox\" #1 \"\" process P visible",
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
         "    holds: H MDIClient > AOL Child#1 > RICHCNTL#2 \"\""},
        Between(report,
                "  chat room: the topmost \"AOL Child\" with \"RICHCNTL\", \"_AOL_Listbox\", \"_AOL_Icon\" "
                "and \"_AOL_Static\" children",
                "    holds: H MDIClient > AOL Child#1 > RICHCNTL#2 \"\"")));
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
}

TEST_P(InspectOnWindowsTest, WithoutARoomTheChatChecksBreakUnderTheMdiArea) {
    const std::vector<std::string> report = Normalised(AolInspect::Inspect({}));

    EXPECT_TRUE(Testing::SameSequence({"  member list: the chat room's \"_AOL_Listbox\"",
                                       "    FAILS: MDIClient > AOL Child: no such child"},
                                      Between(report, "  member list: the chat room's \"_AOL_Listbox\"",
                                              "    FAILS: MDIClient > AOL Child: no such child")));
}

INSTANTIATE_TEST_SUITE_P(Clients, InspectOnWindowsTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
