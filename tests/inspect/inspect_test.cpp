// The inspector on the simulated desktop: the tree and the locator checks compared as text, for a client
// with a room, one without, and one whose toolbar lacks icons; and a full inspection that only looks.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/aolinspect/inspect.h"
#include "apps/aolinspect/locators.h"
#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_desktop.h"
#include "support/expect_sequence.h"

namespace AolInspect {
namespace {

using AolAutomation::Testing::SameSequence;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines from `first` up to the next blank line.
std::vector<std::string> Section(const std::string& text, const std::string& first) {
    std::vector<std::string> all = Lines(text), section;
    bool in = false;
    for (const std::string& line : all) {
        if (line == first) in = true;
        if (in && line.empty()) break;
        if (in) section.push_back(line);
    }
    return section;
}

class InspectTest : public ::testing::Test {
  protected:
    AolAutomation::Sim::SimDesktop desktop;
    AolAutomation::ScopedWindowSystem guard{desktop};
    AolAutomation::FakeClient::SimClientHost host{desktop};
    AolAutomation::FakeClient::ClientModel client{host};
};

TEST_F(InspectTest, AClientWithARoomShowsItsWholeTreeAndEveryLocatorHoldsButTheMemberWindow) {
    client.ShowWelcome("Idler");
    client.OpenRoom("Town Square", {"Idler", "Ann"});

    const std::string report = Inspect({});

    EXPECT_TRUE(SameSequence(
        {
            "Client window tree",
            "0x00001000 \"AOL Frame25\" #1 \"America Online\" process 200 visible",
            "  0x00001001 \"AOL Toolbar\" #1 \"\" process 200 visible",
            "    0x00001002 \"_AOL_Toolbar\" #1 \"\" process 200 visible",
            "      0x00001003 \"_AOL_Icon\" #1 \"\" process 200 visible",
            "      0x00001004 \"_AOL_Icon\" #2 \"\" process 200 visible",
            "      0x00001005 \"_AOL_Icon\" #3 \"\" process 200 visible",
            "      0x00001006 \"_AOL_Icon\" #4 \"\" process 200 visible",
            "      0x00001007 \"_AOL_Icon\" #5 \"\" process 200 visible",
            "      0x00001008 \"_AOL_Icon\" #6 \"\" process 200 visible",
            "      0x00001009 \"_AOL_Icon\" #7 \"\" process 200 visible",
            "      0x0000100A \"_AOL_Icon\" #8 \"\" process 200 visible",
            "      0x0000100B \"_AOL_Icon\" #9 \"\" process 200 visible",
            "      0x0000100C \"_AOL_Icon\" #10 \"\" process 200 visible",
            "      0x0000100D \"_AOL_Icon\" #11 \"\" process 200 visible",
            "      0x0000100E \"_AOL_Icon\" #12 \"\" process 200 visible",
            "      0x0000100F \"_AOL_Combobox\" #1 \"\" process 200 visible",
            "        0x00001010 \"Edit\" #1 \"\" process 200 visible",
            "  0x00001011 \"MDIClient\" #1 \"\" process 200 visible",
            "    0x00001013 \"AOL Child\" #1 \"Town Square\" process 200 visible",
            "      0x00001014 \"RICHCNTL\" #1 \"\" process 200 visible",
            "      0x00001015 \"RICHCNTL\" #2 \"\" process 200 visible",
            "      0x00001016 \"_AOL_Listbox\" #1 \"\" process 200 visible",
            "      0x00001017 \"_AOL_Icon\" #1 \"\" process 200 visible",
            "      0x00001018 \"_AOL_Icon\" #2 \"\" process 200 visible",
            "      0x00001019 \"_AOL_Static\" #1 \"Town Square\" process 200 visible",
            "    0x00001012 \"AOL Child\" #2 \"Welcome, Idler!\" process 200 visible",
        },
        Section(report, "Client window tree")));
    const std::vector<std::string> locators = Section(report, "Locators");
    EXPECT_TRUE(SameSequence(
        {
            "Locators",
            "client",
            "  frame: the top-level \"AOL Frame25\"",
            "    holds: 0x00001000 AOL Frame25 \"America Online\"",
            "  MDI area: the frame's \"MDIClient\"",
            "    holds: 0x00001011 MDIClient \"\"",
            "chat",
            "  chat room: the topmost \"AOL Child\" with \"RICHCNTL\", \"_AOL_Listbox\", \"_AOL_Icon\" and "
            "\"_AOL_Static\" children",
            "    holds: 0x00001013 MDIClient > AOL Child#1 \"Town Square\"",
            "  room input box: the chat room's second \"RICHCNTL\"",
            "    holds: 0x00001015 MDIClient > AOL Child#1 > RICHCNTL#2 \"\"",
            "  member list: the chat room's \"_AOL_Listbox\"",
            "    holds: 0x00001016 MDIClient > AOL Child#1 > _AOL_Listbox \"\"",
            "  member window: the topmost \"AOL Child\" with \"_AOL_Checkbox\", \"_AOL_Static\", "
            "\"_AOL_Glyph\" "
            "and two \"_AOL_Icon\"",
            "    FAILS: MDIClient > AOL Child: no such child after MDIClient > AOL Child#2",
        },
        std::vector<std::string>(locators.begin(), locators.begin() + 15)));
    EXPECT_NE(
        report.find("  Welcome window: the topmost \"AOL Child\" captioned \"Welcome, \"...\n"
                    "    holds: 0x00001012 MDIClient > AOL Child#2 \"Welcome, Idler!\", gives \"Idler\"\n"),
        std::string::npos)
        << report;
}

TEST_F(InspectTest, WithoutARoomTheChatLocatorsSayWhereThePathBroke) {
    const std::string report = Inspect({});

    for (const char* check : {"  chat room:", "  room input box:", "  member list:", "  member window:"}) {
        const std::size_t at = report.find(check);
        ASSERT_NE(at, std::string::npos) << check;
        const std::string result = Lines(report.substr(at))[1];
        EXPECT_EQ(result, "    FAILS: MDIClient > AOL Child: no such child") << check;
    }
    EXPECT_NE(report.find("  Welcome window: the topmost \"AOL Child\" captioned \"Welcome, \"...\n"
                          "    FAILS: MDIClient > AOL Child: no such child\n"),
              std::string::npos)
        << report;
}

TEST_F(InspectTest, AToolbarWithFiveIconsFailsTheIconsPastTheFifthAtTheFifth) {
    const std::vector<AolAutomation::WindowHandle> icons =
        desktop.Children(desktop.Children(desktop.Children(client.Frame())[0])[0]);
    for (std::size_t i = 5; i < 12; ++i)
        desktop.DestroyWindow(icons[i]);

    const std::string report = Inspect({});

    const std::string broke =
        "    FAILS: AOL Toolbar > _AOL_Toolbar > _AOL_Icon: no such child after AOL Toolbar > _AOL_Toolbar > "
        "_AOL_Icon#5\n";
    EXPECT_NE(report.find("  toolbar icon 3: the toolbar's \"_AOL_Icon\" number 3\n    holds: 0x00001005"),
              std::string::npos);
    EXPECT_NE(report.find("  toolbar icon 6: the toolbar's \"_AOL_Icon\" number 6\n" + broke),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("  toolbar icon 10: the toolbar's \"_AOL_Icon\" number 10\n" + broke),
              std::string::npos)
        << report;
}

TEST_F(InspectTest, AnInstantMessageWindowHoldsAndGivesItsSenderAndTheSendWindowIsLookedForByCaption) {
    client.OpenRoom("Town Square", {"Ann"});
    client.OpenIM("Bob", "\x95");

    const std::string report = Inspect({});

    EXPECT_NE(report.find("  instant-message window: the topmost \"AOL Child\" whose caption has \"Instant "
                          "Message\" after at most two characters\n    holds: 0x"),
              std::string::npos)
        << report;
    EXPECT_NE(
        report.find(" MDIClient > AOL Child#1 \"\xE2\x80\xA2Instant Message From: Bob\", gives \"Bob\"\n"),
        std::string::npos)
        << report;
    EXPECT_NE(
        report.find("  Send Instant Message window: the \"AOL Child\" captioned \"Send Instant Message\"\n"
                    "    FAILS: MDIClient > AOL Child \"Send Instant Message\": no such child\n"),
        std::string::npos)
        << report;
}

TEST_F(InspectTest, AMailboxAndItsFirstPageHoldWhileTheIncomingMailWindowIsLookedForByCaption) {
    client.OpenMailbox({{"\tAnn\tLunch?"}});

    const std::string report = Inspect({});

    EXPECT_NE(report.find("  mailbox: the first \"AOL Child\" whose first \"_AOL_TabControl\" has an "
                          "\"_AOL_TabPage\"\n    holds: 0x"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(" MDIClient > AOL Child > _AOL_TabControl > _AOL_TabPage > _AOL_Tree \"\"\n"),
              std::string::npos)
        << report;
    EXPECT_NE(
        report.find("  Incoming/Saved Mail window: the \"AOL Child\" captioned \"Incoming/Saved Mail\"\n"
                    "    FAILS: MDIClient > AOL Child \"Incoming/Saved Mail\": no such child\n"),
        std::string::npos)
        << report;
}

TEST_F(InspectTest, WithoutAClientThereIsNoTreeAndEveryLocatorBreaksAtTheFrame) {
    AolAutomation::Sim::SimDesktop empty;
    AolAutomation::ScopedWindowSystem nothing(empty);

    const std::string report = Inspect({});

    EXPECT_NE(report.find("no client window tree"), std::string::npos);
    EXPECT_NE(report.find("  frame: the top-level \"AOL Frame25\"\n    FAILS: AOL Frame25: no such window\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("holds:"), std::string::npos) << report;
}

TEST_F(InspectTest, DepthAndClassNarrowTheTreeButNotTheChecks) {
    client.OpenRoom("Town Square", {"Ann"});
    InspectOptions options;
    options.underClass = "_aol_toolbar";
    options.depth = 1;

    const std::vector<std::string> tree = Section(Inspect(options), "Client window tree");

    ASSERT_EQ(tree.size(), 15u);
    EXPECT_EQ(tree[1], "0x00001002 \"_AOL_Toolbar\" #1 \"\" process 200 visible");
    EXPECT_EQ(tree[2], "  0x00001003 \"_AOL_Icon\" #1 \"\" process 200 visible");
    EXPECT_EQ(tree[14], "  0x0000100F \"_AOL_Combobox\" #1 \"\" process 200 visible");
    options.depth = 0;
    options.underClass = "No Such Class";
    EXPECT_EQ(Section(Inspect(options), "Client window tree")[1].rfind("no client window tree", 0), 0u);
    EXPECT_NE(Inspect(options).find("    holds: 0x00001012 MDIClient > AOL Child \"Town Square\""),
              std::string::npos);
}

TEST_F(InspectTest, JsonCarriesTheSameTreeAndChecksWithTextsEscaped) {
    client.OpenChild("Caf\xE9 \"quoted\"\x01", {"RICHCNTL"});
    InspectOptions options;
    options.json = true;
    options.underClass = "AOL Child";
    options.depth = 0;

    const std::string json = Inspect(options);

    EXPECT_EQ(
        json.rfind("{\"tree\": [\n  {\"handle\": \"0x00001012\", \"class\": \"AOL Child\", \"caption\": "
                   "\"Caf\xC3\xA9 \\\"quoted\\\"\\u0001\", \"process\": 200, \"visible\": true, "
                   "\"position\": 1, \"depth\": 2, \"path\": \"MDIClient > AOL Child\"}\n], \"locators\": [",
                   0),
        0u)
        << json;
    EXPECT_NE(
        json.find("{\"subsystem\": \"chat\", \"name\": \"chat room\", \"looksFor\": \"the topmost \\\"AOL "
                  "Child\\\" with \\\"RICHCNTL\\\", \\\"_AOL_Listbox\\\", \\\"_AOL_Icon\\\" and "
                  "\\\"_AOL_Static\\\" children\", \"holds\": false, \"broke\": \"MDIClient > AOL Child: no "
                  "such child after MDIClient > AOL Child\"}"),
        std::string::npos)
        << json;
    EXPECT_EQ(json.substr(json.size() - 3), "]}\n");
}

TEST_F(InspectTest, AFullInspectionOnlyLooksAndReads) {
    client.ShowWelcome("Idler");
    const AolAutomation::WindowHandle room = client.OpenRoom("Town Square", {"Idler", "Ann"});
    client.OpenIM("Bob", "");
    client.OpenMailbox({{"\tAnn\tLunch?"}, {}});
    client.OpenIncomingMailWindow({"\tCy\tOld news"});
    AolAutomation::TracingWindowSystem trace(desktop);
    AolAutomation::ScopedWindowSystem traced(trace);
    const std::size_t seenBefore = client.MessagesReceived(room).size();

    Inspect({});
    Inspect({.depth = 1, .underClass = std::nullopt, .json = true});

    const std::regex look(
        "^(FindWindowA|FindWindowExA|GetClassNameA|GetWindowTextLengthA|GetWindowTextA|IsWindowVisible|"
        "GetWindowThreadProcessId|GetMenu|GetSubMenu|GetMenuItemCount|GetMenuItemID|GetMenuStringA|"
        "SecondsSinceMidnight|SteadySeconds|WaitForMessage|WatchWindowChanges|StopWatchingWindowChanges|"
        "DeliverPendingMessages)\\(.*|"
        "^Send(Message|MessageBuffer)A\\([^,]*, (WM_GETTEXT|WM_GETTEXTLENGTH|LB_GETCOUNT|LB_GETTEXT|"
        "LB_GETTEXTLEN|LB_GETITEMDATA|BM_GETCHECK), .*");
    ASSERT_FALSE(trace.Calls().empty());
    for (const std::string& call : trace.Calls())
        EXPECT_TRUE(std::regex_match(call, look)) << call;
    EXPECT_EQ(client.MessagesReceived(room).size(), seenBefore);
}

TEST(WherePathBroke, NamesTheLastLookupThatCameBackEmptyUnderARealWindow) {
    struct Case {
        std::vector<std::string> calls;
        std::string broke;
    };
    const std::vector<Case> cases = {
        {{"FindWindowA(\"AOL Frame25\", none) = 0", "FindWindowExA(0, 0, \"MDIClient\", none) = 0"},
         "AOL Frame25: no such window"},
        {{"FindWindowA(\"AOL Frame25\", none) = AOL Frame25",
          "FindWindowExA(AOL Toolbar > _AOL_Toolbar, 0, \"_AOL_Combobox\", none) = 0",
          "FindWindowExA(0, 0, \"Edit\", none) = 0"},
         "AOL Toolbar > _AOL_Toolbar > _AOL_Combobox: no such child"},
        {{"FindWindowExA(MDIClient, 0, \"AOL Child\", \"a, b\") = 0"},
         "MDIClient > AOL Child \"a, b\": no such child"},
        {{"FindWindowExA(T, T > _AOL_Icon#5, \"_AOL_Icon\", none) = 0"},
         "T > _AOL_Icon: no such child after T > _AOL_Icon#5"},
        {{"FindWindowExA(MDIClient, 0, \"AOL Child\", none) = MDIClient > AOL Child",
          "GetWindowTextA(MDIClient > AOL Child, 10) = 0 \"\""},
         "not found"},
        {{}, "not found"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WherePathBroke(c.calls), c.broke) << c.calls.size();
}

}  // namespace
}  // namespace AolInspect
