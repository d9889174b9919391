// The inspector on the simulated desktop: the tree and the locator checks compared as text, for a client
// with a room, one without, and clients whose windows lack parts (broken, told from not open); its command
// line and exit status; and a full inspection that only looks.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/inspect.h"
#include "apps/aolinspect/locators.h"
#include "apps/aolinspect/report.h"
#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"
#include "support/expect_sequence.h"

namespace AolInspect {
namespace {

using AolAutomation::Testing::SameSequence;

// Splits at line feeds and keeps blank lines as empty strings, which Section needs to find where a
// section ends. A line feed at the very end adds no extra entry, and an empty text gives no lines
// at all.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines from `first` up to the next blank line.
std::vector<std::string> Section(const std::string& text, const std::string& first) {
    // `first` has to equal a whole line, indentation included. If no line does, the result is
    // empty, so a caller that indexes into it must know the heading is there.
    std::vector<std::string> all = Lines(text), section;
    // Blank lines before the heading are skipped because nothing stops the loop until `in` is set.
    // The flag is set before the other two tests run, so the heading itself becomes entry 0 and
    // the section's first real line is entry 1.
    bool in = false;
    for (const std::string& line : all) {
        if (line == first) in = true;
        if (in && line.empty()) break;
        if (in) section.push_back(line);
    }
    return section;
}

// A desktop with a bare client on it, installed as the window system that Inspect reads through. A
// test that needs another desktop puts a second guard over this one, which hides the fixture's
// client for as long as that guard lives.
class InspectTest : public ::testing::Test {
  protected:
    // The order of these four members matters: the guard and the host take the desktop and the
    // client takes the host, so each must be built after what it uses. Destruction runs the other
    // way round, and the desktop goes last.
    AolAutomation::Sim::SimWindowSystem desktop;
    AolAutomation::ScopedWindowSystem guard{desktop};
    AolAutomation::FakeClient::SimClientHost host{desktop};
    // The bare client already takes the handles 0x00001000 to 0x00001011: the frame, the toolbar
    // with its parts and the MDI area. The first window a test opens is therefore 0x00001012, and
    // its parts follow in the order they are made. Adding a window to the bare client would shift
    // the handles expected throughout these tests.
    AolAutomation::FakeClient::ClientModel client{host};

    // The report, with each window's process named as the simulated desktop names it.
    std::string Report(const InspectOptions& options = {}) {
        // The callback turns a process number into a name, which gives "process 200 (fakeclient)"
        // in the tree. Tests that call Inspect without it expect plain "process 200", so the two
        // calls can't be swapped without changing the expected text.
        return Inspect(options,
                       [this](std::uint32_t process) { return desktop.Memory().ProcessName(process); })
            .report;
    }
    // The state line under the locator `name`.
    std::string StateOf(const std::string& report, const std::string& name) {
        // The line feed, the two spaces and the colon pin the match to a whole locator name, so
        // "mailbox" doesn't stop at "mailbox page 3 list" and "chat room" isn't found inside
        // another locator's description.
        const std::size_t at = report.find("\n  " + name + ": ");
        // A name the report doesn't have comes back as a text that equals no expected state, so a
        // renamed locator fails the comparison with its name in the message.
        if (at == std::string::npos) return "no locator " + name;
        // Skipping the line feed at `at` makes entry 0 the locator's own line and entry 1 its
        // state. The state keeps its four leading spaces, and the expected texts carry them too.
        return Lines(report.substr(at + 1))[1];
    }
};

// Handles follow the order of creation, but siblings are listed from the top down: the room,
// opened second as 0x00001013, comes before the Welcome window 0x00001012. The number after #
// counts siblings of the same class, so the combo box is #1 although twelve icons stand before it.
TEST_F(InspectTest, AClientWithARoomShowsItsWholeTreeItsMembersAndProcessAndNoLocatorIsBroken) {
    client.ShowWelcome("Idler");
    client.OpenRoom("Town Square", {"Idler", "Ann"});

    // The whole tree is compared line by line, so this has to be the variant that names the
    // processes.
    const std::string report = Report();

    EXPECT_TRUE(SameSequence(
        {
            "Client window tree",
            "0x00001000 \"AOL Frame25\" #1 \"America Online\" process 200 (fakeclient) visible",
            "  0x00001001 \"AOL Toolbar\" #1 \"\" process 200 (fakeclient) visible",
            "    0x00001002 \"_AOL_Toolbar\" #1 \"\" process 200 (fakeclient) visible",
            "      0x00001003 \"_AOL_Icon\" #1 \"\" process 200 (fakeclient) visible",
            "      0x00001004 \"_AOL_Icon\" #2 \"\" process 200 (fakeclient) visible",
            "      0x00001005 \"_AOL_Icon\" #3 \"\" process 200 (fakeclient) visible",
            "      0x00001006 \"_AOL_Icon\" #4 \"\" process 200 (fakeclient) visible",
            "      0x00001007 \"_AOL_Icon\" #5 \"\" process 200 (fakeclient) visible",
            "      0x00001008 \"_AOL_Icon\" #6 \"\" process 200 (fakeclient) visible",
            "      0x00001009 \"_AOL_Icon\" #7 \"\" process 200 (fakeclient) visible",
            "      0x0000100A \"_AOL_Icon\" #8 \"\" process 200 (fakeclient) visible",
            "      0x0000100B \"_AOL_Icon\" #9 \"\" process 200 (fakeclient) visible",
            "      0x0000100C \"_AOL_Icon\" #10 \"\" process 200 (fakeclient) visible",
            "      0x0000100D \"_AOL_Icon\" #11 \"\" process 200 (fakeclient) visible",
            "      0x0000100E \"_AOL_Icon\" #12 \"\" process 200 (fakeclient) visible",
            "      0x0000100F \"_AOL_Combobox\" #1 \"\" process 200 (fakeclient) visible",
            "        0x00001010 \"Edit\" #1 \"\" process 200 (fakeclient) visible",
            "  0x00001011 \"MDIClient\" #1 \"\" process 200 (fakeclient) visible",
            "    0x00001013 \"AOL Child\" #1 \"Town Square\" process 200 (fakeclient) visible",
            "      0x00001014 \"RICHCNTL\" #1 \"\" process 200 (fakeclient) visible",
            "      0x00001015 \"RICHCNTL\" #2 \"\" process 200 (fakeclient) visible",
            "      0x00001016 \"_AOL_Listbox\" #1 \"\" process 200 (fakeclient) visible",
            "        items (2): \"Idler\", \"Ann\"",
            "      0x00001017 \"_AOL_Icon\" #1 \"\" process 200 (fakeclient) visible",
            "      0x00001018 \"_AOL_Icon\" #2 \"\" process 200 (fakeclient) visible",
            "      0x00001019 \"_AOL_Static\" #1 \"Town Square\" process 200 (fakeclient) visible",
            "    0x00001012 \"AOL Child\" #2 \"Welcome, Idler!\" process 200 (fakeclient) visible",
        },
        Section(report, "Client window tree")));
    // The section runs to the blank line after the last locator, which is far more than is
    // compared below.
    const std::vector<std::string> locators = Section(report, "Locators");
    // Just the first 25 lines are compared: the heading, the "client" line with seven locators of
    // two lines each (16 so far), then the "chat" line with four more locators (25). A locator
    // added to either group moves that cut and has to be added here with its state.
    EXPECT_TRUE(SameSequence(
        {
            "Locators",
            "client",
            "  frame: the top-level \"AOL Frame25\"",
            "    holds: 0x00001000 AOL Frame25 \"America Online\"",
            "  MDI area: the frame's \"MDIClient\"",
            "    holds: 0x00001011 MDIClient \"\"",
            "  MDI area as \"MDICLIENT\": the same window looked up by its class in capitals",
            "    holds: 0x00001011 MDIClient \"\"",
            "  America Online dialog: the top-level \"#32770\" captioned \"America Online\"",
            "    not open: no America Online dialog is open",
            "  dialog OK button: the dialog's \"Button\" captioned \"OK\"",
            "    not open: no America Online dialog is open",
            "  dialog No button: the dialog's \"Button\" captioned \"&No\"",
            "    not open: no America Online dialog is open",
            "  dialog first button: the dialog's first \"Button\", whatever its caption",
            "    not open: no America Online dialog is open",
            "chat",
            "  chat room: the topmost \"AOL Child\" with \"RICHCNTL\", \"_AOL_Listbox\", \"_AOL_Icon\" and "
            "\"_AOL_Static\" children",
            "    holds: 0x00001013 MDIClient > AOL Child#1 \"Town Square\"",
            "  room input box: the chat room's second \"RICHCNTL\"",
            "    holds: 0x00001015 MDIClient > AOL Child#1 > RICHCNTL#2 \"\"",
            "  member list: the chat room's \"_AOL_Listbox\"",
            "    holds: 0x00001016 MDIClient > AOL Child#1 > _AOL_Listbox \"\", gives \"Idler\", \"Ann\"",
            "  member window: the topmost \"AOL Child\" with \"_AOL_Checkbox\", \"_AOL_Static\", "
            "\"_AOL_Glyph\" "
            "and two \"_AOL_Icon\"",
            "    not open: no member window is open",
        },
        std::vector<std::string>(locators.begin(), locators.begin() + 25)));
    // The counts add up to 62 locators, as they do in the other summaries here. Nine hold on the
    // bare client; the room adds the chat room, its input box and its member list, and the Welcome
    // window adds one, which makes 13.
    EXPECT_NE(report.find("\nSummary: 13 hold, 49 not open, 0 broken\n"), std::string::npos) << report;
    // The name given is the part of the caption between "Welcome, " and the exclamation mark. The
    // path says AOL Child#2 because the room was opened later and lies above.
    EXPECT_NE(
        report.find("  Welcome window: the topmost \"AOL Child\" captioned \"Welcome, \"...\n"
                    "    holds: 0x00001012 MDIClient > AOL Child#2 \"Welcome, Idler!\", gives \"Idler\"\n"),
        std::string::npos)
        << report;
}

// The fixture's client is running but has no window open in its MDI area, so what is missing is a
// whole window and not a part of one. That is the difference between "not open" and "broken".
TEST_F(InspectTest, WithoutARoomTheChatLocatorsAreNotOpenAndNoneIsBroken) {
    const Inspection inspection = Inspect({});

    for (const char* name : {"chat room", "room input box", "member list"})
        EXPECT_EQ(StateOf(inspection.report, name), "    not open: no chat room is open") << name;
    EXPECT_EQ(StateOf(inspection.report, "member window"), "    not open: no member window is open");
    EXPECT_EQ(StateOf(inspection.report, "Welcome window"),
              "    not open: no Welcome window is open (not signed on)");
    EXPECT_EQ(inspection.broken, 0);
    // The nine that hold on the bare client are the base for the other counts: every window a test
    // opens adds to them, and every part it destroys takes away from them.
    EXPECT_EQ(inspection.hold, 9) << inspection.report;
}

// Both popups show the same menu and differ in the owning process alone, so the second case can
// pass only if the locator looks at who owns the popup on top.
TEST_F(InspectTest, ThePopupMenuHoldsOnlyForTheClientsOwnAnotherProgramsOnTopIsNotOpen) {
    using AolAutomation::Sim::kClientProcess;
    const AolAutomation::MenuHandle menu = desktop.Menus().CreateMenu();
    desktop.Menus().AppendMenuItem(menu, "Item", 1);
    const struct {
        const char* what;
        std::uint32_t process;
        const char* state;
    } cases[] = {
        {"the client's", kClientProcess, "    holds: "},
        {"another program's", kClientProcess + 1, "    not open: no popup menu of the client's is open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The callback that would receive the chosen item does nothing, since no item is chosen
        // here.
        const AolAutomation::WindowHandle popup =
            desktop.PopupMenus().TrackPopupMenu(menu, c.process, [](std::uint32_t) {});
        const std::string state = StateOf(Report(), "popup menu");
        // Compares the start of the state as far as the expected text goes. A popup that holds is
        // followed by its handle, which this test leaves open; the "not open" text is given in
        // full up to its end.
        EXPECT_EQ(state.substr(0, std::string(c.state).size()), c.state) << state;
        // Without this the first popup would still be there in the second case, and the locator
        // could hold for it.
        desktop.Windows().DestroyWindow(popup);
    }
}

// A client whose windows lack a part: the locators that look inside a window that is there break, and
// say where; those that look for a window that is not there are not open; the summary names the broken.
TEST_F(InspectTest, APartMissingFromAWindowThatIsThereIsBrokenWithWhereAWindowNotThereIsNotOpen) {
    // `make` changes a fresh client, `states` lists the locators to look at with their exact state
    // lines, and `summary` is the report's summary line. An empty summary leaves that line
    // unchecked, as the last case does.
    struct Case {
        const char* what;
        std::function<void(AolAutomation::Sim::SimWindowSystem&, AolAutomation::FakeClient::ClientModel&)>
            make;
        std::vector<std::pair<std::string, std::string>> states;  // locator, its state line
        std::string summary;
    };
    using Desktop = AolAutomation::Sim::SimWindowSystem;
    using Client = AolAutomation::FakeClient::ClientModel;
    // Icons are reached one after another, each lookup starting after the icon found before. With
    // five icons the sixth lookup starts after _AOL_Icon#5 and finds nothing, so icon 6 and icon
    // 10 break at the same place and share this text.
    const std::string icons =
        "AOL Toolbar > _AOL_Toolbar > _AOL_Icon: no such child after AOL Toolbar > "
        "_AOL_Toolbar > _AOL_Icon#5";
    const std::vector<Case> cases = {
        {"a toolbar with five icons",
         [](Desktop& d, Client& c) {
             // From the frame, the first child is "AOL Toolbar", its first child is
             // "_AOL_Toolbar", and the children of that are the twelve icons at indexes 0 to 11
             // and the combo box at 12.
             const auto all =
                 d.Windows().Children(d.Windows().Children(d.Windows().Children(c.Frame())[0])[0]);
             // Removes the icons at indexes 5 to 11, the sixth to the twelfth. The combo box at
             // index 12 stays, so the keyword box still holds and the nine of the bare client
             // become 7 that hold and 2 that are broken.
             for (std::size_t i = 5; i < 12; ++i)
                 d.Windows().DestroyWindow(all[i]);
         },
         {{"toolbar icon 3", "    holds: 0x00001005 AOL Toolbar > _AOL_Toolbar > _AOL_Icon#3 \"\""},
          {"toolbar icon 6", "    broken: " + icons},
          {"toolbar icon 10", "    broken: " + icons},
          {"keyword box", "    holds: 0x00001010 AOL Toolbar > _AOL_Toolbar > _AOL_Combobox > Edit \"\""}},
         "Summary: 7 hold, 53 not open, 2 broken: toolbar icon 6, toolbar icon 10"},
        {"a chat room without its input box",
         [](Desktop& d, Client& c) {
             // A room's children start with its two "RICHCNTL" windows, so index 1 is the input
             // box. Once it is gone the room still passes as a chat room, since one "RICHCNTL" is
             // enough for that locator, but the lookup for the second one fails.
             const auto room = c.OpenRoom("Town Square", {"Ann"});
             d.Windows().DestroyWindow(d.Windows().Children(room)[1]);
         },
         {{"chat room", "    holds: 0x00001012 MDIClient > AOL Child \"Town Square\""},
          {"room input box",
           "    broken: MDIClient > AOL Child > RICHCNTL: no such child after MDIClient > AOL Child > "
           "RICHCNTL"},
          {"member list", "    holds: 0x00001015 MDIClient > AOL Child > _AOL_Listbox \"\", gives \"Ann\""},
          // A window with one "RICHCNTL" and no combo box is what the open-mail locator takes, and the
          // room has no 7th icon to forward it with.
          {"open mail", "    holds: 0x00001012 MDIClient > AOL Child \"Town Square\""},
          {"open mail forward icon",
           "    broken: MDIClient > AOL Child > _AOL_Icon: no such child after MDIClient > AOL Child > "
           "_AOL_Icon#2"}},
         "Summary: 12 hold, 48 not open, 2 broken: room input box, open mail forward icon"},
        {"a mailbox with two pages",
         [](Desktop&, Client& c) {
             // Each inner list becomes a page, the empty one too. The handles run mailbox
             // 0x00001012, tab control 0x00001013, then page and list in pairs: 0x00001014 and
             // 0x00001015, 0x00001016 and 0x00001017. The lookup for page 3 starts after page 2
             // and finds nothing.
             c.OpenMailbox({{"\tAnn\tLunch?"}, {}});
         },
         {{"mailbox page 2 list",
           "    holds: 0x00001017 MDIClient > AOL Child > _AOL_TabControl > _AOL_TabPage#2 > _AOL_Tree \"\""},
          {"mailbox page 3 list",
           "    broken: MDIClient > AOL Child > _AOL_TabControl > _AOL_TabPage: no such child after "
           "MDIClient > "
           "AOL Child > _AOL_TabControl > _AOL_TabPage#2"},
          {"Incoming/Saved Mail list", "    not open: no Incoming/Saved Mail window is open"}},
         "Summary: 13 hold, 48 not open, 1 broken: mailbox page 3 list"},
        {"a frame without its MDI area",
         [](Desktop& d, Client& c) {
             // The room is opened first so that the chat room locator has a window to lose. It
             // must then report the missing MDI area as broken and not claim that no room is open.
             c.OpenRoom("Town Square", {"Ann"});
             // The frame's children are the toolbar at index 0 and the MDI area at index 1.
             d.Windows().DestroyWindow(d.Windows().Children(c.Frame())[1]);
         },
         {{"MDI area", "    broken: AOL Frame25 > MDIClient: no such child"},
          {"chat room", "    broken: AOL Frame25 > MDIClient: no such child"},
          {"mailbox page 1 list", "    broken: AOL Frame25 > MDIClient: no such child"}},
         ""},
    };
    // Each case gets its own desktop and client, so handles start again from 0x00001000 and no
    // case sees the damage of another. The inner guard makes Inspect read `d` instead of the
    // fixture's desktop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AolAutomation::Sim::SimWindowSystem d;
        AolAutomation::ScopedWindowSystem s(d);
        AolAutomation::FakeClient::SimClientHost h(d);
        AolAutomation::FakeClient::ClientModel m(h);
        c.make(d, m);
        // What the changes left in the message queue is delivered before the inspection, so the
        // report describes the client after it has settled.
        d.DeliverPendingMessages();
        const Inspection inspection = Inspect({});
        for (const auto& [name, state] : c.states)
            EXPECT_EQ(StateOf(inspection.report, name), state) << name;
        if (!c.summary.empty()) {
            EXPECT_NE(inspection.report.find("\n" + c.summary + "\n"), std::string::npos)
                << inspection.report;
        }
        // Holds for the case without a summary too, so no case can pass with nothing broken.
        EXPECT_GT(inspection.broken, 0);
    }
}

TEST_F(InspectTest, AnInstantMessageWindowHoldsAndGivesItsSenderAndTheSendWindowIsLookedForByCaption) {
    // The room lies below the message window, which is therefore AOL Child#1 in the path expected
    // further down.
    client.OpenRoom("Town Square", {"Ann"});
    // The second argument goes in front of the caption. The byte 0x95 is a bullet in Windows-1252
    // and comes out in the report as the UTF-8 bytes E2 80 A2; it counts as one of the two
    // characters the locator allows before "Instant Message".
    client.OpenIM("Bob", "\x95");

    const std::string report = Inspect({}).report;

    EXPECT_NE(report.find("  instant-message window: the topmost \"AOL Child\" whose caption has \"Instant "
                          "Message\" after at most two characters\n    holds: 0x"),
              std::string::npos)
        << report;
    EXPECT_NE(
        report.find(" MDIClient > AOL Child#1 \"\xE2\x80\xA2Instant Message From: Bob\", gives \"Bob\"\n"),
        std::string::npos)
        << report;
    // An open message window from Bob must not satisfy the locator for the window that sends one,
    // although both captions contain "Instant Message".
    EXPECT_EQ(StateOf(report, "Send Instant Message window"),
              "    not open: no Send Instant Message window is open");
}

// Every window the routines look for by caption or as a top-level window, opened with its parts: each
// holds; opened without a part, that part's locator breaks and says where; the window not open, its part
// is not open for the same reason.
TEST_F(InspectTest, EveryWindowTheRoutinesTouchHoldsWithItsPartsAndAMissingPartIsBroken) {
    using Desktop = AolAutomation::Sim::SimWindowSystem;
    using Client = AolAutomation::FakeClient::ClientModel;
    using AolAutomation::WindowHandle;
    // Unlike in the test before, a state here is the start of the line, so a case can leave out
    // the caption or whatever follows it. A text that stops early therefore doesn't prove that
    // nothing more is given.
    struct Case {
        const char* what;
        std::function<void(Desktop&, Client&)> make;
        std::vector<std::pair<std::string, std::string>> states;  // locator, the start of its state line
    };
    // Makes a step that opens one MDI child with the listed classes as its parts. The inner lambda
    // copies its captures because it runs long after this call has returned; the caption is copied
    // as a pointer, so it has to be a string literal or something else that lives as long.
    const auto child = [](const char* caption, std::vector<std::string> classes) {
        return [=](Desktop&, Client& c) { c.OpenChild(caption, classes); };
    };
    // The same for a top-level window: parent 0 puts it outside the MDI area, so its path starts
    // at _AOL_Modal and not at MDIClient.
    const auto modal = [](const char* caption, std::vector<const char*> classes) {
        return [=](Desktop&, Client& c) {
            const WindowHandle window = c.MakeWindow("_AOL_Modal", caption, 0);
            for (const char* className : classes)
                c.MakeWindow(className, "", window);
        };
    };
    // The opened window is 0x00001012 in every case and its parts count on from there, so the
    // third icon of the Preferences window is 0x00001015. One window can satisfy two locators: the
    // Mail Preferences window is also the client modal window, and having no "_AOL_Static" it
    // breaks the locator for the modal window's text.
    const std::vector<Case> cases = {
        {"an Error window",
         [](Desktop&, Client& c) {
             // The view's text separates its lines with carriage returns. The name the Error
             // window gives, "zz9", stands at the start of the last line, before the dash.
             const WindowHandle error = c.OpenChild("Error", {});
             c.MakeWindow("_AOL_View", "Mail not sent\rThese names are not known:\rzz9 - not a member",
                          error);
         },
         {{"Error window", "    holds: 0x00001012 MDIClient > AOL Child \"Error\", gives \"zz9\""},
          {"Error view", "    holds: 0x00001013 MDIClient > AOL Child > _AOL_View"}}},
        {"an Error window without its view",
         child("Error", {}),
         {{"Error window", "    holds: 0x00001012 MDIClient > AOL Child \"Error\""},
          {"Error view", "    broken: MDIClient > AOL Child > _AOL_View: no such child"}}},
        {"a Write Mail window",
         child("Write Mail", {"_AOL_Edit"}),
         {{"Write Mail window", "    holds: 0x00001012 MDIClient > AOL Child \"Write Mail\""}}},
        {"a Parental Controls window",
         child("Parental Controls", {"_AOL_Icon"}),
         {{"Parental Controls window", "    holds: 0x00001012 MDIClient > AOL Child \"Parental Controls\""},
          {"Parental Controls icon", "    holds: 0x00001013 MDIClient > AOL Child > _AOL_Icon"}}},
        {"a Parental Controls window without its icon",
         child("Parental Controls", {"_AOL_Static"}),
         {{"Parental Controls icon", "    broken: MDIClient > AOL Child > _AOL_Icon: no such child"}}},
        {"a Preferences window",
         child("Preferences", {"_AOL_Icon", "_AOL_Icon", "_AOL_Icon"}),
         {{"Preferences window", "    holds: 0x00001012 MDIClient > AOL Child \"Preferences\""},
          {"Preferences mail icon", "    holds: 0x00001015 MDIClient > AOL Child > _AOL_Icon#3"},
          {"Mail Preferences window", "    not open: no Mail Preferences window is open"}}},
        {"a Preferences window with two icons",
         child("Preferences", {"_AOL_Icon", "_AOL_Icon"}),
         {{"Preferences mail icon",
           "    broken: MDIClient > AOL Child > _AOL_Icon: no such child after "
           "MDIClient > AOL Child > _AOL_Icon#2"}}},
        {"a Mail Preferences window",
         modal("Mail Preferences", {"_AOL_Checkbox", "_AOL_Icon"}),
         {{"Mail Preferences window", "    holds: 0x00001012 _AOL_Modal \"Mail Preferences\""},
          {"Mail Preferences apply icon", "    holds: 0x00001014 _AOL_Modal > _AOL_Icon"},
          {"client modal window", "    holds: 0x00001012 _AOL_Modal \"Mail Preferences\""},
          {"modal window text", "    broken: _AOL_Modal > _AOL_Static: no such child"}}},
        {"a modal window with its text",
         modal("", {"_AOL_Static"}),
         {{"client modal window", "    holds: 0x00001012 _AOL_Modal \"\""},
          {"modal window text", "    holds: 0x00001013 _AOL_Modal > _AOL_Static"},
          {"Mail Preferences window", "    not open: no Mail Preferences window is open"},
          {"Mail Preferences apply icon", "    not open: no Mail Preferences window is open"}}},
        {"a profile request",
         child("Get a Member's Profile", {"_AOL_Edit", "_AOL_Icon"}),
         {{"Get a Member's Profile window",
           "    holds: 0x00001012 MDIClient > AOL Child \"Get a Member's Profile\""},
          {"profile name box", "    holds: 0x00001013 MDIClient > AOL Child > _AOL_Edit"},
          {"profile request icon", "    holds: 0x00001014 MDIClient > AOL Child > _AOL_Icon"},
          {"Member Profile view", "    not open: no Member Profile window is open"}}},
        {"a profile request without its name box",
         child("Get a Member's Profile", {"_AOL_Icon"}),
         {{"profile name box", "    broken: MDIClient > AOL Child > _AOL_Edit: no such child"}}},
        {"a Member Profile window",
         child("Member Profile", {"_AOL_View"}),
         {{"Member Profile window", "    holds: 0x00001012 MDIClient > AOL Child \"Member Profile\""},
          {"Member Profile view", "    holds: 0x00001013 MDIClient > AOL Child > _AOL_View"}}},
        {"a dialog with an OK button",
         [](Desktop&, Client& c) { c.ShowDialog("No such member", {"OK"}); },
         {{"America Online dialog", "    holds: 0x00001012 #32770 \"America Online\""},
          {"dialog OK button", "    holds: 0x00001014 #32770 > Button \"OK\""},
          {"dialog No button", "    not open: the dialog has no No button"}}},
        {"a dialog that asks",
         [](Desktop&, Client& c) {
             // A dialog's buttons vary with what it asks, so a missing one is "not open" with its
             // own reason and not "broken". The first button is 0x00001014 in both dialog cases,
             // which makes "&No", the second here, 0x00001015.
             c.ShowDialog("Send it?", {"&Yes", "&No"});
         },
         {{"dialog OK button", "    not open: the dialog has no OK button"},
          {"dialog No button", "    holds: 0x00001015 #32770 > Button#2 \"&No\""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desktop d;
        AolAutomation::ScopedWindowSystem s(d);
        AolAutomation::FakeClient::SimClientHost h(d);
        Client m(h);
        c.make(d, m);
        d.DeliverPendingMessages();
        const std::string report = Inspect({}).report;
        // rfind from position 0 can match at the start of the line and nowhere else, so this is a
        // test for a prefix. A locator that isn't in the report fails as well, because StateOf
        // then answers with a text that begins differently.
        for (const auto& [name, state] : c.states)
            EXPECT_EQ(StateOf(report, name).rfind(state, 0), 0u) << name << ": " << StateOf(report, name);
    }
}

TEST_F(InspectTest, AMailboxShowsItsListsEntriesAndItsPagesHold) {
    // The second page is empty on purpose: its list must still appear in the tree, with a count of
    // 0.
    client.OpenMailbox({{"\tAnn\tLunch?", "\tBob\tRe: Lunch?"}, {}, {"\tCy\tOld news"}});

    const std::string report = Inspect({}).report;

    EXPECT_EQ(StateOf(report, "mailbox").rfind("    holds: 0x", 0), 0u) << report;
    // Handles run in pairs of page and list after the tab control 0x00001013, so the third list is
    // 0x00001019.
    EXPECT_EQ(
        StateOf(report, "mailbox page 3 list"),
        "    holds: 0x00001019 MDIClient > AOL Child > _AOL_TabControl > _AOL_TabPage#3 > _AOL_Tree \"\"");
    // The tabs inside the entries are shown as \x09, which keeps every entry on one line of the
    // report. The process has no name here because Inspect was called without the callback.
    EXPECT_NE(report.find("\"_AOL_Tree\" #1 \"\" process 200 visible\n"
                          "            items (2): \"\\x09Ann\\x09Lunch?\", \"\\x09Bob\\x09Re: Lunch?\"\n"),
              std::string::npos)
        << report;
    // The line ends right after the colon, so an empty list can be told from a window that has no
    // entries line at all.
    EXPECT_NE(report.find("\"_AOL_Tree\" #1 \"\" process 200 visible\n            items (0):\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(StateOf(report, "Incoming/Saved Mail window"),
              "    not open: no Incoming/Saved Mail window is open");
}

TEST_F(InspectTest, AListOfManyEntriesShowsTheFirstOnesAndHowManyMore) {
    const AolAutomation::WindowHandle room = client.OpenRoom("Town Square", {"Ann"});
    // With Ann this makes 251 members, M0 to M249 after her.
    for (int i = 0; i < 250; ++i)
        client.Chat().MemberEnters(room, {"M" + std::to_string(i)});

    const std::string report = Inspect({}).report;

    // The count in brackets is the full number of entries, not the number shown.
    const std::size_t at = report.find("        items (251): \"Ann\", \"M0\", ");
    // The position is used as the start of the next search, so the test stops here if the line
    // isn't found.
    ASSERT_NE(at, std::string::npos) << report;
    // The list shows 200 entries: Ann and M0 to M198, which is 1 + 199. M199 to M249 are the 51
    // left out.
    EXPECT_NE(report.find("\"M198\", and 51 more\n", at), std::string::npos) << report;
}

TEST_F(InspectTest, WithoutAClientThereIsNoTreeAndEveryLocatorIsNotOpenForTheClientIsNotRunning) {
    // A desktop without any client, put over the fixture's own, which is running and would
    // otherwise be found.
    AolAutomation::Sim::SimWindowSystem empty;
    AolAutomation::ScopedWindowSystem nothing(empty);

    const Inspection inspection = Inspect({});

    EXPECT_NE(
        inspection.report.find("Client window tree\nno client window tree: no \"AOL Frame25\" window (the "
                               "client is not running)\n"),
        std::string::npos)
        << inspection.report;
    // These names lie at different depths, from the frame to a list inside a mailbox page. They
    // must all give the outermost reason, since without a frame nothing can be said about the
    // windows inside it.
    for (const char* name :
         {"frame", "MDI area", "chat room", "room input box", "toolbar icon 10", "mailbox page 2 list"})
        EXPECT_EQ(StateOf(inspection.report, name), "    not open: the client is not running") << name;
    EXPECT_EQ(inspection.hold, 0);
    // Nothing counts as broken when the client isn't there, so by ExitStatus a run with --check
    // also ends with status 0 in that case.
    EXPECT_EQ(inspection.broken, 0);
    EXPECT_FALSE(inspection.underClassMissing) << "no frame, so no class is missing from it";
}

TEST_F(InspectTest, DepthAndClassNarrowTheTreeButNotTheChecksAndAClassNotThereIsSaidAsSuch) {
    client.OpenRoom("Town Square", {"Ann"});
    InspectOptions options;
    // Written in lower case to show that the class is matched without regard to case, while the
    // report prints it as the window has it.
    options.underClass = "_aol_toolbar";
    // Depth 1 means the matching window and the level right below it.
    options.depth = 1;

    const std::vector<std::string> tree = Section(Inspect(options).report, "Client window tree");

    // The heading, the toolbar, its twelve icons and the combo box make 15. The "Edit" inside the
    // combo box is two levels down and is left out. The check has to stop the test on failure,
    // because the lines below read up to index 14.
    ASSERT_EQ(tree.size(), 15u);
    EXPECT_EQ(tree[1], "0x00001002 \"_AOL_Toolbar\" #1 \"\" process 200 visible");
    EXPECT_EQ(tree[2], "  0x00001003 \"_AOL_Icon\" #1 \"\" process 200 visible");
    EXPECT_EQ(tree[14], "  0x0000100F \"_AOL_Combobox\" #1 \"\" process 200 visible");
    // Depth goes back to 0 so that the second inspection differs by the class that isn't there and
    // not by a cut tree.
    options.depth = 0;
    options.underClass = "No Such Class";
    const Inspection missing = Inspect(options);
    EXPECT_TRUE(missing.underClassMissing);
    // The 24 are the handles 0x00001001 to 0x00001018: 17 of the bare client below its frame, then
    // the room and its six parts. Entry 1 is the line after the heading.
    EXPECT_EQ(
        Section(missing.report, "Client window tree")[1],
        "no window of class \"No Such Class\" in the client's tree (its frame 0x00001000 has 24 windows "
        "below it)");
    // A missing class and a missing frame have different messages, and the one about the frame
    // would mislead here.
    EXPECT_EQ(missing.report.find("AOL Frame25\" window"), std::string::npos) << "the frame is there";
    // The room is found although the tree was narrowed to a class that doesn't exist, so the
    // locators are checked against the whole client whatever the options say.
    EXPECT_NE(missing.report.find("    holds: 0x00001012 MDIClient > AOL Child \"Town Square\""),
              std::string::npos);
}

TEST_F(InspectTest, JsonCarriesTheSameTreeStatesAndSummaryWithTextsEscaped) {
    client.OpenChild("Caf\xE9 \"quoted\"\x01", {"RICHCNTL"});
    InspectOptions options;
    options.json = true;
    // This class with depth 0 leaves one window in the tree, so the array can be compared from its
    // opening to its closing bracket.
    options.underClass = "AOL Child";
    options.depth = 0;

    const std::string json = Report(options);

    // Matches at the very start of the output or not at all. The "depth" of 2 is counted from the
    // frame (frame 0, MDI area 1, child 2) and not from the class the tree was narrowed to.
    EXPECT_EQ(
        json.rfind(
            "{\"tree\": [\n  {\"handle\": \"0x00001012\", \"class\": \"AOL Child\", \"caption\": "
            "\"Caf\xC3\xA9 \\\"quoted\\\"\\u0001\", \"process\": 200, \"processName\": \"fakeclient\", "
            "\"visible\": true, \"position\": 1, \"depth\": 2, \"path\": \"MDIClient > AOL Child\"}\n], "
            "\"locators\": [",
            0),
        0u)
        << json;
    // A locator that isn't open carries its reason under "notOpen" and has no handle, path or
    // caption.
    EXPECT_NE(
        json.find("{\"subsystem\": \"chat\", \"name\": \"chat room\", \"looksFor\": \"the topmost \\\"AOL "
                  "Child\\\" with \\\"RICHCNTL\\\", \\\"_AOL_Listbox\\\", \\\"_AOL_Icon\\\" and "
                  "\\\"_AOL_Static\\\" children\", \"state\": \"not open\", \"notOpen\": \"no chat room is "
                  "open\"}"),
        std::string::npos)
        << json;
    // The frame isn't in the narrowed tree above, yet its locator is reported in full.
    EXPECT_NE(
        json.find("\"name\": \"frame\", \"looksFor\": \"the top-level \\\"AOL Frame25\\\"\", \"state\": "
                  "\"holds\", \"handle\": \"0x00001000\", \"path\": \"AOL Frame25\", \"caption\": \"America "
                  "Online\"}"),
        std::string::npos)
        << json;
    // The open-mail locator takes the child, which has one "RICHCNTL" and no combo box, and no icon to
    // forward it with.
    EXPECT_NE(json.find("\n], \"summary\": {\"hold\": 10, \"notOpen\": 51, \"broken\": 1}}\n"),
              std::string::npos)
        << json;
    // The output ends with the closing braces and one line feed. The search before this one would
    // also be satisfied if more text followed the summary.
    EXPECT_EQ(json.substr(json.size() - 3), "}}\n");
}

TEST_F(InspectTest, JsonGivesAListsEntriesAndABrokenLocatorsWhere) {
    const AolAutomation::WindowHandle room = client.OpenRoom("Town Square", {"Ann", "Bob"});
    // Index 1 is the room's input box, so this one client shows a locator that holds and one that
    // is broken.
    desktop.Windows().DestroyWindow(desktop.Windows().Children(room)[1]);
    InspectOptions options;
    options.json = true;
    options.underClass = "_AOL_Listbox";

    const std::string json = Inspect(options).report;

    // In the tree a list has both "itemCount" and "items", as the two can differ when a long list
    // is cut.
    EXPECT_NE(json.find("\"path\": \"MDIClient > AOL Child > _AOL_Listbox\", \"itemCount\": 2, \"items\": "
                        "[\"Ann\", \"Bob\"]}"),
              std::string::npos)
        << json;
    // The same entries appear a second time, under "gives": here they are what the locator reads
    // from the window it found.
    EXPECT_NE(
        json.find("\"name\": \"member list\", \"looksFor\": \"the chat room's \\\"_AOL_Listbox\\\"\", "
                  "\"state\": \"holds\", \"handle\": \"0x00001015\", \"path\": \"MDIClient > AOL Child > "
                  "_AOL_Listbox\", \"caption\": \"\", \"gives\": [\"Ann\", \"Bob\"]}"),
        std::string::npos)
        << json;
    // A broken locator has "broke" with the place where the path ended, in the same words as the
    // text report, and no handle, path or caption.
    EXPECT_NE(
        json.find("\"name\": \"room input box\", \"looksFor\": \"the chat room's second \\\"RICHCNTL\\\"\", "
                  "\"state\": \"broken\", \"broke\": \"MDIClient > AOL Child > RICHCNTL: no such child after "
                  "MDIClient > AOL Child > RICHCNTL\"}"),
        std::string::npos)
        << json;
}

TEST(InspectCommandLine, AValueLeftOutOrWrongIsSaidAndUnknownOptionsAreNamed) {
    // An empty `error` stands for a command line that is accepted.
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    // A value that starts with a dash is still taken as the value, so "-1" is refused as a number
    // and not as an unknown option. "2x" shows that the whole word must be a number, and
    // 99999999999 is one, but above 2147483647, so it gets a message of its own.
    const std::vector<Case> cases = {
        {{"--depth"}, "--depth needs a value: a whole number of levels, 0 or more"},
        {{"--json", "--under"}, "--under needs a value: a window class"},
        {{"--depth", "-1"}, "--depth takes a whole number of levels, 0 or more, not \"-1\""},
        {{"--depth", "2x"}, "--depth takes a whole number of levels, 0 or more, not \"2x\""},
        {{"--deep"}, "unknown option: --deep"},
        {{"--depth", "99999999999"}, "--depth is out of range: \"99999999999\" (at most 2147483647)"},
        {{"--snapshot", "x.json", "--im"},
         "--snapshot plays the file as it was saved: it takes no --no-room, --mailbox or --im"},
        {{"--no-room"}, ""},
        {{"--check", "--depth", "0", "--under", "RICHCNTL"}, ""},
    };
    // The first argument names the case on failure, so every case needs at least one.
    for (const Case& c : cases)
        EXPECT_EQ(ParseArguments(c.args, true).error, c.error) << c.args.front();
    // The second argument says whether the options of the simulated client are allowed. The same
    // --no-room is accepted in the table above, where it is true.
    EXPECT_EQ(ParseArguments({"--no-room"}, false).error, "unknown option: --no-room")
        << "only on the simulated client";
    // Checks that the values arrive and not merely that they are accepted; a depth of 0 is a value
    // like any other.
    const CommandLine line = ParseArguments({"--check", "--depth", "0", "--under", "RICHCNTL"}, true);
    EXPECT_TRUE(line.check);
    EXPECT_EQ(line.inspect.depth, 0);
    EXPECT_EQ(line.inspect.underClass, "RICHCNTL");
}

TEST(InspectExitStatus, OneWithCheckWhenALocatorIsBrokenAndWhenTheClassAskedForIsNotThere) {
    struct Case {
        bool check;
        std::int32_t broken;
        bool underMissing;
        int status;
    };
    // Broken locators count with --check alone, while a class that isn't there gives 1 with or
    // without it. Both together still give 1: the status is not a sum.
    const std::vector<Case> cases = {
        {false, 0, false, 0}, {false, 3, false, 0}, {true, 0, false, 0},
        {true, 1, false, 1},  {false, 0, true, 1},  {true, 2, true, 1},
    };
    for (const Case& c : cases) {
        CommandLine line;
        line.check = c.check;
        Inspection inspection;
        // Set in every case to show that locators that aren't open never change the status.
        inspection.notOpen = 5;
        inspection.broken = c.broken;
        inspection.underClassMissing = c.underMissing;
        EXPECT_EQ(ExitStatus(line, inspection), c.status)
            << c.check << " " << c.broken << " " << c.underMissing;
    }
}

TEST_F(InspectTest, AFullInspectionOnlyLooksAndReads) {
    // All windows are opened before the trace is installed, so the calls it records come from the
    // inspections and not from building the client.
    client.ShowWelcome("Idler");
    const AolAutomation::WindowHandle room = client.OpenRoom("Town Square", {"Idler", "Ann"});
    client.OpenIM("Bob", "");
    client.OpenMailbox({{"\tAnn\tLunch?"}, {}});
    client.OpenIncomingMailWindow({"\tCy\tOld news"});
    AolAutomation::TracingWindowSystem trace(desktop);
    // Goes over the fixture's guard: Inspect now calls the trace, which passes each call on to the
    // same desktop and keeps it as text.
    AolAutomation::ScopedWindowSystem traced(trace);
    // A second check beside the trace, taken from the receiving side: the room counts the messages
    // that reach it.
    const std::size_t seenBefore = client.MessagesReceived(room).size();

    // Three runs cover the text report, the narrowed JSON report and the report with process
    // names. Their results are dropped because the calls they make are what is tested.
    Inspect({});
    Inspect({.depth = 1, .underClass = std::nullopt, .json = true});
    Report({});

    // The first alternative lists the calls that may appear with any arguments. Sent messages have
    // to name one of the listed reading messages as their second argument, so a WM_SETTEXT or a
    // posted message fails. An inspection that starts to use a new reading call needs it added
    // here.
    const std::regex look(
        "^(FindWindowA|FindWindowExA|GetClassNameA|GetWindowTextLengthA|GetWindowTextA|IsWindowVisible|"
        "GetWindowThreadProcessId|GetMenu|GetSubMenu|GetMenuItemCount|GetMenuItemID|GetMenuStringA|"
        "SecondsSinceMidnight|SteadySeconds|WaitForMessage|WatchWindowChanges|StopWatchingWindowChanges|"
        "DeliverPendingMessages|OpenProcess|ReadProcessMemory|CloseHandle)\\(.*|"
        "^Send(Message|MessageBuffer)A\\([^,]*, (WM_GETTEXT|WM_GETTEXTLENGTH|LB_GETCOUNT|LB_GETTEXT|"
        "LB_GETTEXTLEN|LB_GETITEMDATA|BM_GETCHECK), .*");
    // With an empty trace the loop below would check nothing and pass.
    ASSERT_FALSE(trace.Calls().empty());
    for (const std::string& call : trace.Calls())
        EXPECT_TRUE(std::regex_match(call, look)) << call;
    EXPECT_EQ(client.MessagesReceived(room).size(), seenBefore);
}

// Works on the trace's text, one line a call. A lookup under parent 0 merely follows from an
// earlier one that failed, so it must not be named as the place where the path broke.
TEST(WherePathBroke, NamesTheLastLookupThatCameBackEmptyUnderARealWindow) {
    struct Case {
        std::vector<std::string> calls;
        std::string broke;
    };
    // In the first two cases the last line is such a follow-up, and the answer comes from the line
    // before it. The caption "a, b" shows that a comma inside quotation marks doesn't separate
    // arguments. In the fifth case the lookup succeeded and the 0 belongs to an empty caption, so
    // there is no failed lookup to name; the same goes for a trace with no calls.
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
