#pragma once
// The command lines and scripts aolctl is tried with, and what each must print: run against the simulated
// client in the program's own process (aolctl_program_test.cpp), and under Wine against fakeclient.exe
// (tests/win32/aolctl_test.cpp), where the test puts the client in the row's state itself and watches
// what it does.

#include <ostream>
#include <string>
#include <vector>

namespace AolAutomation::Testing {

// "@SCRIPT@" in the arguments stands for a file that holds the row's script.
inline constexpr const char* kScriptFile = "@SCRIPT@";

struct AolctlCase {
    const char* name = "";
    std::vector<std::string> state{};  // the simulated client's switches (--im, --mailbox, --member ...)
    std::vector<std::string> args{};   // the options and the call
    std::string script{};              // the script's text: the file @SCRIPT@, or standard input
    std::string out{};                 // standard output, without the client's lines
    std::vector<std::string>
        client{};       // what the client did, as --show-client prints it (without "[client] ")
    std::string err{};  // standard error
    int status = 0;
    bool windows = true;        // also under Wine against fakeclient.exe
    bool stdinScript = false;   // the script comes on standard input (the simulated tier only)
    bool closedOutput = false;  // standard output is a pipe nobody reads
};

// A row is told by its name in test names and failures.
inline void PrintTo(const AolctlCase& row, std::ostream* out) {
    *out << row.name;
}

inline std::vector<AolctlCase> AolctlCases() {
    return {
        // ---- chat
        {.name = "SendsAChatLine",
         .args = {"ChatSend", "hello room"},
         .client = {"room \"Town Square\": hello room"}},
        {.name = "NamesMatchIgnoringCaseAndTextKeepsItsAccents",
         .args = {"chatSEND", "caf\u00e9 cr\u00e8me"},
         .client = {"room \"Town Square\": caf\u00e9 cr\u00e8me"}},
        {.name = "CopiesTheMemberListOneALine",
         .state = {"--member", "Dee"},
         .args = {"MemberNamesToList", "", "false"},
         .out = "Ann\nBob\nDee\n"},
        {.name = "ACopyIntoAComboShowsItsFirstEntry",
         .args = {"MemberNamesToCombo", "", "yes"},
         .out = "Idler\nAnn\nBob\nshown: Idler\n"},
        {.name = "CountsTheMembers", .args = {"RoomMemberCount"}, .out = "3\n"},
        {.name = "WithoutARoomTheLineGoesNowhere", .state = {"--no-room"}, .args = {"ChatSend", "anyone?"}},
        {.name = "ScrollsLinesEndingAtCarriageReturns",
         .args = {"--script", kScriptFile},
         .script = "ChatScroll \"first line\\rsecond line\\rno\"\n",
         .client = {"room \"Town Square\": first line", "room \"Town Square\": second line"}},

        // ---- instant messages
        {.name = "ReadsTheOpenInstantMessage",
         .state = {"--im"},
         .args = {"--script", kScriptFile},
         .script = "GetIMSender\nGetIMLastMessage\nFindIMWindow --\n",
         .out = "Bob\nare you there?\n",
         .err = "aolctl: line 3: FindIMWindow takes 0 arguments, not 1\nusage: aolctl FindIMWindow\n",
         .status = 2},
        {.name = "AScriptAnswersTheInstantMessage",
         .state = {"--im"},
         .args = {"--script", kScriptFile},
         .script = "# who wrote, what they said, and an answer\n"
                   "GetIMSender\n"
                   "\n"
                   "GetIMLastMessage   # the text after the last tab\n"
                   "ReplyIM 'back in 5 minutes'\n",
         .out = "Bob\nare you there?\n",
         .client = {"IM \"Instant Message From: Bob\": Idler:\t back in 5 minutes"}},
        {.name = "SendsAnInstantMessage",
         .args = {"SendIM", "Ann", "see you at 8"},
         .client = {"keyword \"aol://9293:Ann\"", "IM sent to \"Ann\": see you at 8"}},
        {.name = "AMemberWhoIsNotOnlineCannotGetOne",
         .args = {"CheckIMAvailable", "Zed"},
         .out = "false\n",
         .client = {"keyword \"aol://9293:Zed\""}},
        {.name = "JsonGivesEachCallAsOneObject",
         .state = {"--im"},
         .args = {"--json", "GetIMSender"},
         .out = "{\"routine\":\"GetIMSender\",\"arguments\":[],\"result\":\"Bob\",\"milliseconds\":0}\n"},

        // ---- navigation
        {.name = "RunsAToolbarMenuItem", .args = {"runtoolbarmenu3item2"}, .client = {"command 621"}},
        {.name = "RunsAToolbarSubmenuItem",
         .args = {"RunToolbarMenu3LastSubmenu"},
         .client = {"command 611"}},
        // Wine gives no program the menu bar of another process, so these two hold on Windows only against a
        // client of the program's own process, which fakeclient.exe is not.
        {.name = "RunsAMenuItemByItsText",
         .args = {"RunMenuByText", "cascade"},
         .client = {"command 301"},
         .windows = false},
        {.name = "RunsAMenuItemByPosition",
         .args = {"RunMenu", "2", "0"},
         .client = {"command 601"},
         .windows = false},
        {.name = "GoesToAKeyword", .args = {"Keyword", "aol://1234"}, .client = {"keyword \"aol://1234\""}},

        // ---- mail
        {.name = "CountsAndListsTheMailbox",
         .state = {"--mailbox", "--mail", "Dee:Party at 9"},
         .args = {"--script", kScriptFile},
         .script = "MailCountTab1\nListMailTab1 ''\nMailSenderTab1 2\nMailSubjectTab1 \"2\"\n",
         .out = "3\nLunch?\nRe: Lunch?\nParty at 9\nDee\nParty at 9\n"},
        {.name = "SendsAMail",
         .args = {"SendMail", "Ann", "Lunch", "at noon?"},
         .client = {"mail sent to \"Ann\", subject \"Lunch\": at noon?"}},
        {.name = "RemovesTheMailFromOneSender",
         .state = {"--mailbox"},
         .args = {"RemoveMailFrom", "ANN"},
         .client = {"mail list \"Online Mailbox\": 1 entries, was 2"}},
        {.name = "JsonTellsAFoundWindowByItsHandle",
         .state = {"--mailbox"},
         .args = {"--json", "MailCountTab3"},
         .out = "{\"routine\":\"MailCountTab3\",\"arguments\":[],\"result\":0,\"milliseconds\":0}\n"},

        // ---- account and text
        {.name = "WaitLetsTheClientsDelaysPass",
         .args = {"--script", kScriptFile},
         .script = "EnterRoom2 Lobby\nwait 2\nRoomMemberCount\n",
         .out = "2\n",
         .client = {"keyword \"aol://2719:2-2-Lobby\"", "opened \"Lobby\""}},
        {.name = "TextComesOutInTheOutputsEncoding",
         .args = {"ReverseText", "caf\u00e9 \u00e0 deux"},
         .out = "xued \u00e0 \u00e9fac\n"},
        {.name = "TellsTheScreenName", .args = {"UserScreenName"}, .out = "Idler\n"},
        {.name = "EditsATextInPlace",
         .args = {"ReplaceText", "Hello World, world", "WORLD", "there"},
         .out = "Hello there, there\n"},

        // ---- empty answers
        {.name = "AFalseAnswerStillRan",
         .state = {"--no-room"},
         .args = {"FindChatRoom"},
         .out = "0x00000000\n"},
        {.name = "FailOnEmptyMakesItExitOne",
         .state = {"--no-room"},
         .args = {"--fail-on-empty", "FindChatRoom"},
         .out = "0x00000000\n",
         .status = 1},
        {.name = "AnEmptyResultStopsAFailOnEmptyScript",
         .state = {"--no-room"},
         .args = {"--fail-on-empty", "--script", kScriptFile},
         .script = "UserScreenName\nRoomMemberCount\nUserScreenName\n",
         .out = "Idler\n0\n",
         .status = 1},

        // ---- errors
        {.name = "AnUnknownNameSaysWhichComeClosest",
         .args = {"ChatSnd", "hi"},
         .err = "aolctl: no routine is called \"ChatSnd\"; the closest: ChatSend, CharAt, ChatScroll "
                "(aolctl --list lists them all)\n",
         .status = 2},
        {.name = "AWrongCountShowsTheSignature",
         .args = {"SendIM", "Ann"},
         .err = "aolctl: SendIM takes 2 arguments, not 1\nusage: aolctl SendIM SCREENNAME MESSAGE\n",
         .status = 2},
        {.name = "AWrongTypeShowsTheSignature",
         .args = {"RunMenu", "2", "first"},
         .err = "aolctl: RunMenu: ITEMPOSITION must be a whole number, not \"first\"\n"
                "usage: aolctl RunMenu MENUPOSITION ITEMPOSITION\n",
         .status = 2},
        {.name = "AFailedScriptLineStopsTheScript",
         .args = {"--script", kScriptFile},
         .script = "ChatSend one\nChatSend 'two\nChatSend three\n",
         .client = {"room \"Town Square\": one"},
         .err = "aolctl: line 2: a single quote is not closed\n",
         .status = 2},
        {.name = "KeepGoingRunsTheRestAndStillFails",
         .args = {"--keep-going", "--script", kScriptFile},
         .script = "ChatSend one\nNoSuchRoutine\nChatSend three\n",
         .client = {"room \"Town Square\": one", "room \"Town Square\": three"},
         .err = "aolctl: line 2: no routine is called \"NoSuchRoutine\"; the closest: ShowWin, NthChild, "
                "NextChild (aolctl --list lists them all)\n",
         .status = 2},
        {.name = "AClosedOutputEndsWithAMessage",
         .args = {"UserScreenName"},
         .err = "aolctl: could not write the output\n",
         .status = 1,
         .closedOutput = true},
        {.name = "HelpShowsOneRoutine",
         .args = {"help", "replyim"},
         .out = "usage: aolctl ReplyIM REPLY\n  REPLY  text\n  gives  nothing\n"
                "Types REPLY into the topmost IM window and sends it.\n"},

        // ---- the simulated client only
        {.name = "WaitLetsTheRoomChatter",
         .args = {"--script", "-"},
         .script = "ChatSend back\nwait 40\n",
         .client = {"room \"Town Square\": back", "room \"Town Square\": k, gotta go eat"},
         .windows = false,
         .stdinScript = true},
        {.name = "TraceShowsTheWindowSystemCalls",
         .state = {"--no-room"},
         .args = {"--trace", "FindChatRoom"},
         .out = "0x00000000\n",
         .err = "[trace] FindWindowA(\"AOL Frame25\", none) = 0x1000\n"
                "[trace] FindWindowExA(0x1000, 0, \"MDIClient\", none) = 0x1011\n"
                "[trace] FindWindowExA(0x1011, 0, \"AOL Child\", none) = 0x1012\n"
                "[trace] FindWindowExA(0x1012, 0, \"RICHCNTL\", none) = 0\n"
                "[trace] FindWindowExA(0x1012, 0, \"_AOL_Listbox\", none) = 0\n"
                "[trace] FindWindowExA(0x1012, 0, \"_AOL_Icon\", none) = 0\n"
                "[trace] FindWindowExA(0x1012, 0, \"_AOL_Static\", none) = 0\n"
                "[trace] FindWindowExA(0x1011, 0x1012, \"AOL Child\", none) = 0\n",
         .windows = false},
    };
}

}  // namespace AolAutomation::Testing
