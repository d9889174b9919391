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
         .client = {"room \"Town Square\": Idler: hello room"}},
        {.name = "NamesMatchIgnoringCaseAndTextKeepsItsAccents",
         .args = {"chatSEND", "caf\u00e9 cr\u00e8me"},
         .client = {"room \"Town Square\": Idler: caf\u00e9 cr\u00e8me"}},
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
         .client = {"room \"Town Square\": Idler: first line", "room \"Town Square\": Idler: second line"}},

        // ---- instant messages
        {.name = "ReadsTheOpenInstantMessage",
         .state = {"--im"},
         .args = {"--script", kScriptFile},
         .script = "GetIMSender\nGetIMLastMessage\nFindIMWindow --\n",
         .out = "Bob\nare you there?\n",
         .err = "aolctl: line 3: FindIMWindow takes 0 arguments, not 1: FindIMWindow; try aolctl help "
                "FindIMWindow\n",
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
         .client = {"mail list \"Online Mailbox\": 1 entry, was 2"}},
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
         .err = "aolctl: no routine is called \"ChatSnd\"; the closest: ChatSend, CharAt, ChatScroll; try "
                "aolctl --list\n",
         .status = 2},
        {.name = "AWrongCountShowsTheSignature",
         .args = {"SendIM", "Ann"},
         .err =
             "aolctl: SendIM takes 2 arguments, not 1: SendIM SCREENNAME MESSAGE; try aolctl help SendIM\n",
         .status = 2},
        {.name = "AWrongTypeShowsTheSignature",
         .args = {"RunMenu", "2", "first"},
         .err =
             "aolctl: RunMenu: ITEMPOSITION must be a whole number, not \"first\"; try aolctl help RunMenu\n",
         .status = 2},
        {.name = "AFailedScriptLineStopsTheScript",
         .args = {"--script", kScriptFile},
         .script = "ChatSend one\nChatSend 'two\nChatSend three\n",
         .client = {"room \"Town Square\": Idler: one"},
         .err = "aolctl: line 2: a single quote is not closed; try --help\n",
         .status = 2},
        {.name = "KeepGoingRunsTheRestAndStillFails",
         .args = {"--keep-going", "--script", kScriptFile},
         .script = "ChatSend one\nNoSuchRoutine\nChatSend three\n",
         .client = {"room \"Town Square\": Idler: one", "room \"Town Square\": Idler: three"},
         .err = "aolctl: line 2: no routine is called \"NoSuchRoutine\"; the closest: ShowWin, NthChild, "
                "NextChild; try aolctl --list\n",
         .status = 2},
        {.name = "AClosedOutputEndsWithAMessage",
         .args = {"UserScreenName"},
         .err = "aolctl: could not write the output\n",
         .status = 1,
         .closedOutput = true},
        {.name = "AWrongOptionIsOneLine",
         .args = {"--no-such-option", "UserScreenName"},
         .err = "aolctl: unknown option --no-such-option; try --help\n",
         .status = 2},
        {.name = "HelpOfAMisspeltNameSaysWhichComeClosest",
         .args = {"help", "ChatSnd"},
         .err = "aolctl: no routine is called \"ChatSnd\"; the closest: ChatSend, CharAt, ChatScroll; try "
                "aolctl --list\n",
         .status = 2},
        {.name = "AWordFarLongerThanEveryNameIsNotSearched",
         .args = {std::string(100, 'x')},
         .err = "aolctl: no routine is called \"" + std::string(80, 'x') + "...\"; try aolctl --list\n",
         .status = 2},
        {.name = "ANumberTooBigIsOutOfRange",
         .args = {"GetLine", "abc", "99999999999999"},
         .err = "aolctl: GetLine: LINENUMBER is out of range: \"99999999999999\" (from -2147483648 to "
                "2147483647); try aolctl help GetLine\n",
         .status = 2},
        {.name = "AHandleTooBigIsOutOfRange",
         .args = {"ChatInputBox", "0x100000000"},
         .err =
             "aolctl: ChatInputBox: ROOM is out of range: \"0x100000000\" (from 0 to 0xFFFFFFFF); try aolctl "
             "help ChatInputBox\n",
         .status = 2},
        {.name = "ABooleanMustBeTrueOrFalse",
         .args = {"MemberNamesToList", "", "maybe"},
         .err =
             "aolctl: MemberNamesToList: INCLUDESELF must be true or false (also yes/no, on/off, 1/0), not "
             "\"maybe\"; try aolctl help MemberNamesToList\n",
         .status = 2},
        {.name = "AScriptsByteOrderMarkIsSkipped",
         .args = {"--script", kScriptFile},
         .script = "\xEF\xBB\xBFUserScreenName\n",
         .out = "Idler\n"},
        {.name = "AnOverlongScriptLineIsRefusedUnread",
         .args = {"--keep-going", "--script", kScriptFile},
         .script = "UserScreenName\n" + std::string((1 << 20) + 1, 'a') + "\nUserScreenName\n",
         .out = "Idler\n",
         .err = "aolctl: line 2: the line is longer than 1 MiB; try --help\n",
         .status = 2},
        {.name = "JsonGivesErrorsOnStandardOutputWithTheirLine",
         .args = {"--json", "--keep-going", "--script", kScriptFile},
         .script = "UserScreenName\nNoSuchRoutine\nGetLine abc x\n",
         .out = "{\"line\":1,\"routine\":\"UserScreenName\",\"arguments\":[],\"result\":\"Idler\","
                "\"milliseconds\":0}\n"
                "{\"line\":2,\"error\":\"no routine is called \\\"NoSuchRoutine\\\"; the closest: ShowWin, "
                "NthChild, NextChild\"}\n"
                "{\"line\":3,\"error\":\"GetLine: LINENUMBER must be a whole number, not \\\"x\\\"\"}\n",
         .err = "aolctl: line 2: no routine is called \"NoSuchRoutine\"; the closest: ShowWin, NthChild, "
                "NextChild; try aolctl --list\n"
                "aolctl: line 3: GetLine: LINENUMBER must be a whole number, not \"x\"; try aolctl help "
                "GetLine\n",
         .status = 2},
        {.name = "JsonGivesAWrongOptionOnStandardOutput",
         .args = {"--json", "--wait-limit", "soon", "UserScreenName"},
         .out = "{\"error\":\"--wait-limit takes a number of seconds from 0 to 86400, not \\\"soon\\\"\"}\n",
         .err = "aolctl: --wait-limit takes a number of seconds from 0 to 86400, not \"soon\"; try --help\n",
         .status = 2},
        {.name = "JsonWritesAHandleAsThePlainOutputDoes",
         .state = {"--no-room"},
         .args = {"--json", "FindChatRoom"},
         .out = "{\"routine\":\"FindChatRoom\",\"arguments\":[],\"result\":\"0x00000000\",\"milliseconds\":0}"
                "\n"},
        {.name = "TheWaitLimitOptionBoundsEveryWait",
         .args = {"--wait-limit", "0.5", "WaitForRoom", "Nowhere"},
         .out = "nowhere\n"},
        {.name = "TextOutsideTheCodePageIsSaidToLoseCharacters",
         .args = {"ChatSend", "caf\u00e9 \u4e2d"},
         .client = {"room \"Town Square\": Idler: caf\u00e9 ?"},
         .err = "aolctl: warning: TEXT holds characters outside the client's code page (Windows-1252): each "
                "reaches it as ?\n"},
        {.name = "HelpShowsOneRoutine",
         .args = {"help", "replyim"},
         .out = "usage: aolctl ReplyIM REPLY\n  REPLY  text\n  gives  nothing\n"
                "Types REPLY into the topmost IM window and sends it.\n"},

        {.name = "JsonHelpGivesTheRoutineAsOneObject",
         .args = {"--json", "help", "replyim"},
         .out =
             "{\"group\":\"Instant messages\",\"name\":\"ReplyIM\",\"arguments\":[{\"name\":\"REPLY\","
             "\"kind\":\"text\"}],\"result\":\"nothing\",\"help\":\"Types REPLY into the topmost IM window "
             "and sends it.\"}\n"},

        // ---- the simulated client only
        {.name = "WaitLetsTheRoomChatter",
         .args = {"--script", "-"},
         .script = "ChatSend back\nwait 40\n",
         .client = {"room \"Town Square\": Idler: back", "room \"Town Square\": Bob: k, gotta go eat"},
         .windows = false,
         .stdinScript = true},
        {.name = "AScriptLineSetsTheWaitLimitFromThereOn",
         .args = {"--json", "--script", kScriptFile},
         .script = "wait-limit 2.5\nWaitForRoom Nowhere\n",
         .out = "{\"line\":1,\"routine\":\"wait-limit\",\"arguments\":[\"2.5\"],\"result\":null,"
                "\"milliseconds\":0}\n"
                "{\"line\":2,\"routine\":\"WaitForRoom\",\"arguments\":[\"Nowhere\"],\"result\":null,"
                "\"outputs\":[\"nowhere\"],\"milliseconds\":2500}\n",
         .windows = false},
        {.name = "TheWaitLimitOptionIsTheScriptsFirstLimit",
         .args = {"--json", "--wait-limit", "0.25", "WaitForRoom", "Nowhere"},
         .out = "{\"routine\":\"WaitForRoom\",\"arguments\":[\"Nowhere\"],\"result\":null,"
                "\"outputs\":[\"nowhere\"],\"milliseconds\":250}\n",
         .windows = false},
        {.name = "JsonMarksTextThatLostCharacters",
         .args = {"--json", "ChatSend", "\u4e2d"},
         .out = "{\"routine\":\"ChatSend\",\"arguments\":[\"\u4e2d\"],\"result\":null,"
                "\"outsideCodePage\":[\"TEXT\"],\"milliseconds\":0}\n",
         .err = "aolctl: warning: TEXT holds characters outside the client's code page (Windows-1252): each "
                "reaches it as ?\n",
         .windows = false},
        // The test puts --show-client first: the text is the program's third argument.
        {.name = "AnArgumentThatIsNotUtf8IsRefused",
         .args = {"ChatSend", "caf\xE9"},
         .err = "aolctl: argument 3 is not UTF-8; try --help\n",
         .status = 2,
         .windows = false},
        {.name = "AFolderIsNoScript",
         .args = {"--script", "/"},
         .err = "aolctl: cannot read the script /: Is a directory\n",
         .status = 2,
         .windows = false},
        {.name = "AMissingScriptSaysWhy",
         .args = {"--script", "/nonexistent/script.txt"},
         .err = "aolctl: cannot read the script /nonexistent/script.txt: No such file or directory\n",
         .status = 2,
         .windows = false},
        {.name = "AFileThatCannotBeReadIsAJsonErrorToo",
         .args = {"--json", "--snapshot", "/nonexistent/snapshot.json", "UserScreenName"},
         .out = "{\"error\":\"cannot read the snapshot /nonexistent/snapshot.json: No such file or "
                "directory\"}\n",
         .err = "aolctl: cannot read the snapshot /nonexistent/snapshot.json: No such file or directory\n",
         .status = 2,
         .windows = false},
        {.name = "AScriptOfEndlessZerosEndsAtOnce",
         .args = {"--script", "/dev/zero"},
         .err = "aolctl: line 1: the line is longer than 1 MiB; try --help\n",
         .status = 2,
         .windows = false},
        // Handles are the simulated client's own; a test on Windows walks fakeclient.exe's the same way.
        {.name = "FindsAndWalksAnyProgramsWindows",
         .args = {"--script", kScriptFile},
         .script = "FindTopWindow 'AOL Frame25' ''\n"
                   "FindTopWindow '' 'Welcome, Idler!'\n"
                   "FindChildWindow 0x1011 0 '' 'Town Square'\n"
                   "FindChildWindow 0x1011 0x1013 'AOL Child' ''\n"
                   "FindChildWindow 0 0 MDIClient ''\n"
                   "WindowClass 0x1013\n"
                   "WindowVisible 0x1013\n"
                   "WindowClass 0\n"
                   "WindowProcess 0\n",
         .out = "0x00001000\n0x00000000\n0x00001013\n0x00001012\n0x00000000\nAOL Child\ntrue\n\n0\n",
         .windows = false},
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
