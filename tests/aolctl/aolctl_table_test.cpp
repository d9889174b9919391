// aolctl's table of routines: every public routine of the library is in it, its rows are well formed, and
// the reference page is the one the table makes; and the pieces that read what a user types.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "aolctl/aolctl_cases.h"
#include "apps/aolctl/argument_text.h"
#include "apps/aolctl/reference.h"
#include "apps/aolctl/routine_names.h"
#include "apps/aolctl/routine_table.h"
#include "apps/aolctl/script_words.h"
#include "apps/ascii_case.h"
#include "fakeclient/model/json_reader.h"

namespace AolCtl {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using AolPrograms::AsciiLower;

// The public routines with no row, each with the reason no command line calls it.
struct LeftOut {
    const char* name;
    const char* why;
};
constexpr LeftOut kLeftOut[] = {
    {"WaitUntil", "takes a callback"},
    {"FindMdiChild", "takes a callback"},
    {"HasChildrenOfClasses", "takes a list of C strings; the finders that use it have rows"},
    {"WaitLimitSeconds", "the wait limit is the --wait-limit option and the script word wait-limit"},
    {"SetWaitLimitSeconds", "the wait limit is the --wait-limit option and the script word wait-limit"},
    {"Win", "the window-system slot, which the program fills"},
    {"Desk", "the desktop slot, which the program fills"},
    {"PlatformDesktop", "the platform's desktop, which the program sets up itself"},
    {"LowerCaseChar", "one character; LowerCaseText has the row"},
    {"LowerCaseChars", "reads and writes raw buffers"},
    {"CaseVariantsOf", "one character's variants, a piece of the case-blind search"},
    {"RunStylerSteps", "takes a table of steps; each styler made of them has its row"},
    {"SplitLines", "gives a list, a piece of the line routines"},
    {"JoinLines", "takes a list, a piece of the line routines"},
    {"AllLines", "gives a list, a piece of the line routines"},
    {"ReadInputFields", "the settings files' field syntax, a piece of the list and text box files"},
    {"FieldForItem", "the settings files' field syntax, a piece of the list and text box files"},
    {"FillProfileBuffer", "writes a raw buffer, a piece of ReadIni"},
    {"CopyToBuffer", "writes a raw buffer"},
    {"HasWildcards", "a piece of FileExists"},
    {"ToAnsi", "a codec the program applies to every argument and result"},
    {"FromAnsi", "a codec the program applies to every argument and result"},
    {"ToUtf8", "a codec the program applies to every argument and result"},
    {"FromUtf8", "a codec the program applies to every argument and result"},
    {"NumberText", "number formatting, a piece of the routines that write numbers"},
    {"RoundHalfEven", "rounding, a piece of the twips arithmetic"},
    {"MessageName", "a piece of the call trace (--trace)"},
    {"QuoteBytes", "a piece of the call trace (--trace)"},
    {"RealSecondsSinceMidnight", "the real clock, which the window system reads"},
    {"RealSteadySeconds", "the real clock, which the window system reads"},
    {"OpenUniqueProcess", "gives an owned process handle"},
    {"LookUpCompose", "gives the compose window's controls together, a piece of SendMail"},
    {"MailPreferencesCheckBoxes", "gives the window's check boxes together, a piece of SetMailPreferences"},
};

// The compiler's list of what the public include declares (made at build time from AolAutomation.h) against
// the table: every public routine has a row or a reason above, every other row is one of aolctl's own, and
// every reason names a public routine that has no row.
TEST(AolctlTable, HasARowForEveryRoutineThePublicIncludeDeclares) {
#ifndef AOL_PUBLIC_ROUTINES
    GTEST_SKIP()
        << "the public include's declarations are read by clang++ and python3, not found at configure";
#else
    std::map<std::string, std::string> declared;  // name, below AolAutomation, and its header
    std::istringstream lines(ReadFile(AOL_PUBLIC_ROUTINES));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        declared.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    // The group of any program's windows is aolctl's own routines (any_window.h), the rest the library's.
    std::set<std::string> rows, own;
    for (const Routine& routine : Routines())
        (routine.group == Group::Windows ? own : rows).insert(std::string(routine.name));
    std::map<std::string, std::string> leftOut;
    for (const LeftOut& entry : kLeftOut)
        EXPECT_TRUE(leftOut.emplace(entry.name, entry.why).second) << entry.name << " is left out twice";

    std::vector<std::string> withoutRow, notPublic, staleReason, reasonAndRow;
    for (const auto& [name, header] : declared)
        if (rows.count(name) == 0 && leftOut.count(name) == 0) withoutRow.push_back(header + ": " + name);
    for (const std::string& name : rows)
        if (declared.count(name) == 0) notPublic.push_back(name);
    for (const std::string& name : own)
        if (declared.count(name) == 1) notPublic.push_back("the library has one of aolctl's own: " + name);
    for (const auto& [name, why] : leftOut) {
        if (declared.count(name) == 0) staleReason.push_back(name);
        if (rows.count(name) == 1) reasonAndRow.push_back(name);
    }
    EXPECT_EQ(withoutRow, std::vector<std::string>{})
        << "give each a row in apps/aolctl/routine_table.cpp, or a reason in kLeftOut";
    EXPECT_EQ(notPublic, std::vector<std::string>{})
        << "rows whose routine the public include does not declare";
    EXPECT_EQ(staleReason, std::vector<std::string>{})
        << "reasons for routines the public include does not declare";
    EXPECT_EQ(reasonAndRow, std::vector<std::string>{}) << "routines with a row and a reason to have none";
#endif
}

// Each routine's comment in its header, by name: the // lines of the paragraph its declaration is in (a
// comment such as "The same in `mailbox`" leans on the one above it); several declarations of one name
// (overloads) give their comments one after the other.
std::map<std::string, std::string> HeaderComments() {
    const std::regex declaration(R"(^(?:[A-Za-z_][\w:<>]*(?:&|\*)?\s+)+&?([A-Z]\w*)\()");
    std::map<std::string, std::string> comments;
    for (const char* folder : {"src/automation", "src/client", "src/desktop", "src/text"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(AOL_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".h") continue;
            std::istringstream lines(ReadFile(entry.path()));
            std::string paragraph, file;  // the paragraph's comment, and the file's at its top
            bool commented = false;       // the declaration has comment lines right above it
            bool top = true;
            for (std::string line; std::getline(lines, line);) {
                if (line.empty()) paragraph.clear();
                const bool comment = line.rfind("//", 0) == 0;
                if (comment) (top ? file : paragraph) += line.substr(2) + " ";
                if (!comment && line.rfind("#pragma", 0) != 0) top = false;
                std::smatch match;
                if (!comment && commented && std::regex_search(line, match, declaration))
                    comments[match[1]] += file + paragraph;
                commented = comment || (commented && !line.empty() && line.find(';') == std::string::npos);
            }
        }
    }
    return comments;
}

// The whole numbers a text names, each as digits; ordinals and small numbers written out count.
std::set<std::string> NumbersIn(const std::string& text) {
    static const std::regex number(R"((?:^|[^\w-])(\d+)(?:st|nd|rd|th)?\b)");
    static const std::vector<std::pair<std::string, std::vector<std::string>>> words = {
        {"1", {"one", "first", "once"}}, {"2", {"two", "second", "twice"}}, {"3", {"three", "third"}},
        {"4", {"four", "fourth"}},       {"5", {"five", "fifth"}},          {"6", {"six", "sixth"}}};
    std::set<std::string> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.insert((*it)[1]);
    const std::string lower =
        " " + std::regex_replace(AsciiLower(text), std::regex(R"([^a-z0-9]+)"), " ") + " ";
    for (const auto& [digits, spelled] : words)
        for (const std::string& word : spelled)
            if (lower.find(" " + word + " ") != std::string::npos) numbers.insert(digits);
    return numbers;
}

// A row's one line says less than its routine's comment, but nothing else: every number and every quoted
// text it names is in the comment, and a row that tells what a true or false answer means belongs to a
// routine that gives one.
TEST(AolctlTable, EachDescriptionSaysWhatItsRoutinesCommentSays) {
    const std::map<std::string, std::string> comments = HeaderComments();
    const std::regex quoted(R"lit("([^"]+)")lit");
    std::size_t compared = 0;
    for (const Routine& routine : Routines()) {
        const std::string help(routine.help);
        const auto comment = comments.find(std::string(routine.name));
        if (comment == comments.end()) continue;
        ++compared;
        const std::set<std::string> said = NumbersIn(comment->second);
        // 0 is the empty handle every finder gives for "none": no comment needs to spell it out.
        for (const std::string& digits : NumbersIn(help))
            EXPECT_TRUE(digits == "0" || said.count(digits) == 1)
                << routine.name << ": the row says " << digits
                << ", its comment does not: " << comment->second;
        for (auto it = std::sregex_iterator(help.begin(), help.end(), quoted); it != std::sregex_iterator();
             ++it) {
            EXPECT_NE(comment->second.find((*it)[1]), std::string::npos)
                << routine.name << ": the row quotes \"" << (*it)[1]
                << "\", its comment does not: " << comment->second;
        }
        if (help.find("true when") != std::string::npos || help.find("false when") != std::string::npos) {
            EXPECT_EQ(routine.result, ResultKind::Bool) << routine.name;
        }
    }
    // The comments are found at all: most rows have one.
    EXPECT_GT(compared, Routines().size() / 2);
}

// --list --json and --names --json read back as the table: every row, its name, its arguments' names in
// order, its help; a help with quotes and a bar survives.
TEST(AolctlTable, TheJsonListsReadBackAsTheTable) {
    const std::vector<Routine> table = Routines();
    const auto list = AolAutomation::FakeClient::ReadJson(ListJson(table));
    ASSERT_TRUE(std::holds_alternative<AolAutomation::FakeClient::JsonValue>(list));
    const auto* rows = std::get<AolAutomation::FakeClient::JsonValue>(list).Array();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(std::string(table[i].name));
        const auto& row = (*rows)[i];
        ASSERT_NE(row.Member("name"), nullptr);
        EXPECT_EQ(*row.Member("name")->String(), table[i].name);
        EXPECT_EQ(*row.Member("help")->String(), table[i].help);
        EXPECT_EQ(*row.Member("result")->String(), ResultText(table[i].result));
        const auto* arguments = row.Member("arguments")->Array();
        ASSERT_EQ(arguments->size(), table[i].params.size());
        for (std::size_t j = 0; j < arguments->size(); ++j)
            EXPECT_EQ(AsciiLower(*(*arguments)[j].Member("name")->String()),
                      AsciiLower(std::string(table[i].params[j].name)));
    }
    const auto names = AolAutomation::FakeClient::ReadJson(NamesText(table, true));
    ASSERT_TRUE(std::holds_alternative<AolAutomation::FakeClient::JsonValue>(names));
    const auto* named = std::get<AolAutomation::FakeClient::JsonValue>(names).Array();
    ASSERT_EQ(named->size(), table.size());
    std::string plain;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(*(*named)[i].String(), table[i].name);
        plain += std::string(table[i].name) + "\n";
    }
    EXPECT_EQ(NamesText(table), plain);
}

TEST(AolctlTable, RowsAreWellFormed) {
    std::set<std::string> names;
    for (const Routine& routine : Routines()) {
        SCOPED_TRACE(std::string(routine.name));
        EXPECT_TRUE(names.insert(AsciiLower(std::string(routine.name))).second) << "two rows by one name";
        EXPECT_FALSE(routine.help.empty());
        EXPECT_EQ(routine.help.find('\n'), std::string_view::npos);
        EXPECT_NE(routine.invoke, nullptr);
        std::set<std::string_view> params;
        for (const Param& param : routine.params) {
            EXPECT_FALSE(param.name.empty()) << "an argument without a name";
            EXPECT_TRUE(params.insert(param.name).second);
        }
    }
}

TEST(AolctlTable, EveryRowIsInTheListHelpAndReferencePage) {
    const std::vector<Routine> table = Routines();
    const std::string list = ListText(table), page = MarkdownText(table);
    for (const Routine& routine : table) {
        SCOPED_TRACE(std::string(routine.name));
        EXPECT_NE(list.find("  " + Signature(routine) + "  -> "), std::string::npos);
        EXPECT_NE(list.find(std::string(routine.help)), std::string::npos);
        EXPECT_EQ(HelpText(routine).rfind("usage: aolctl " + Signature(routine) + "\n", 0), 0u);
        EXPECT_NE(page.find("| `" + std::string(routine.name) + "` |"), std::string::npos);
    }
}

TEST(AolctlTable, TheReferencePageIsTheOneTheTableMakes) {
    const std::filesystem::path page = std::filesystem::path(AOL_SOURCE_DIR) / "docs" / "aolctl.md";
    EXPECT_EQ(ReadFile(page), MarkdownText(Routines()))
        << "docs/aolctl.md is not the table's: write it anew with `aolctl --markdown > docs/aolctl.md`";
}

// A word as a shell line writes it: in single quotes when it is empty or holds a blank.
std::string ShellWord(const std::string& word) {
    return word.empty() || word.find_first_of(" \t") != std::string::npos ? "'" + word + "'" : word;
}

TEST(AolctlReadme, ItsExamplesAreRowsOfTheTableTheTestsRun) {
    const std::string readme = ReadFile(std::filesystem::path(AOL_SOURCE_DIR) / "README.md");
    const std::vector<AolAutomation::Testing::AolctlCase> cases = AolAutomation::Testing::AolctlCases();
    for (const char* name :
         {"SendsAChatLine", "CopiesTheMemberListOneALine", "AScriptAnswersTheInstantMessage"}) {
        SCOPED_TRACE(name);
        const auto row = std::find_if(cases.begin(), cases.end(),
                                      [&](const auto& c) { return c.name == std::string(name); });
        ASSERT_NE(row, cases.end());
        ASSERT_TRUE(row->windows) << "the README says its examples hold on Windows too";
        // The example as the README shows it: the command, then what it prints, each line indented.
        std::string command = "    $ aolctl";
        for (const std::string& word : row->state)
            command += " " + ShellWord(word);
        if (!row->client.empty()) command += " --show-client";
        for (const std::string& word : row->args)
            command += " " + (word == AolAutomation::Testing::kScriptFile ? "answer.txt" : ShellWord(word));
        std::string example = command + "\n";
        std::istringstream out(row->out);
        for (std::string line; std::getline(out, line);)
            example += "    " + line + "\n";
        for (const std::string& line : row->client)
            example += "    [client] " + line + "\n";
        EXPECT_NE(readme.find(example), std::string::npos) << example;
        std::string script;
        std::istringstream lines(row->script);
        for (std::string line; std::getline(lines, line);)
            script += line.empty() ? "\n" : "    " + line + "\n";
        EXPECT_NE(readme.find(script), std::string::npos) << script;
    }
}

TEST(AolctlNames, MatchIgnoringCaseAndSuggestTheClosest) {
    const std::vector<Routine> table = Routines();
    ASSERT_NE(FindRoutine(table, "ROOMMEMBERCOUNT"), nullptr);
    EXPECT_EQ(FindRoutine(table, "ROOMMEMBERCOUNT")->name, "RoomMemberCount");
    EXPECT_EQ(FindRoutine(table, "RoomMember"), nullptr);
    EXPECT_EQ(FindRoutine(table, ""), nullptr);

    struct Near {
        const char* typed;
        const char* first;
    };
    for (const Near& near : std::vector<Near>{{"chatsnd", "ChatSend"},
                                              {"membercount", "RoomMemberCount"},
                                              {"ReplyIMs", "ReplyIM"},
                                              {"sendmial", "SendMail"}}) {
        const std::vector<std::string_view> names = NearestNames(table, near.typed);
        ASSERT_EQ(names.size(), 3u) << near.typed;
        EXPECT_EQ(names.front(), near.first) << near.typed;
    }
}

TEST(AolctlScriptWords, SplitAsAShellDoes) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"ChatSend hello", {"ChatSend", "hello"}, ""},
        {"  ChatSend\t  'two words'  ", {"ChatSend", "two words"}, ""},
        {"SendIM \"Ann\" \"say \\\"hi\\\" \\\\ now\"", {"SendIM", "Ann", "say \"hi\" \\ now"}, ""},
        {"ChatScroll \"one\\rtwo\\tthree\\nfour\"", {"ChatScroll", "one\rtwo\tthree\nfour"}, ""},
        {"ChatSend 'no \\n escapes in single quotes'", {"ChatSend", "no \\n escapes in single quotes"}, ""},
        {"ChatSend \"keeps \\q as it is\"", {"ChatSend", "keeps \\q as it is"}, ""},
        {"ChatSend a\\ b c", {"ChatSend", "a b", "c"}, ""},
        {"ChatSend '' \"\"", {"ChatSend", "", ""}, ""},
        {"ChatSend it\"'s\"'  'fine", {"ChatSend", "it's  fine"}, ""},  // quotes join a word's parts
        {"ChatSend a#b # the rest is a comment", {"ChatSend", "a#b"}, ""},
        {"# a whole comment line", {}, ""},
        {"   ", {}, ""},
        {"ChatSend hi\r", {"ChatSend", "hi"}, ""},  // a script written on Windows
        {"ChatSend 'open", {}, "a single quote is not closed"},
        {"ChatSend \"open \\\"", {}, "a double quote is not closed"},
        {"ChatSend trailing\\", {}, "a backslash ends the line"},
    };
    for (const Case& c : cases) {
        const ScriptWords split = SplitScriptLine(c.line);
        EXPECT_EQ(split.words, c.words) << c.line;
        EXPECT_EQ(split.error, c.error) << c.line;
    }
}

TEST(AolctlArguments, ReadOnlyWhatTheyAreWritten) {
    EXPECT_EQ(ReadNumber("42"), 42);
    EXPECT_EQ(ReadNumber("-7"), -7);
    EXPECT_EQ(ReadNumber("+3"), 3);
    for (const char* bad : {"", "4x", " 4", "2147483648", "0x10", "1.5", "+", "--1"})
        EXPECT_EQ(ReadNumber(bad), std::nullopt) << bad;

    EXPECT_EQ(ReadHandle("0x00001013"), 0x1013u);
    EXPECT_EQ(ReadHandle("0XFFFFFFFF"), 0xFFFFFFFFu);
    EXPECT_EQ(ReadHandle("4115"), 4115u);
    for (const char* bad : {"", "0x", "-1", "0x1G", "4294967296", "0x100000000"})
        EXPECT_EQ(ReadHandle(bad), std::nullopt) << bad;

    for (const char* yes : {"true", "TRUE", "yes", "On", "1"})
        EXPECT_EQ(ReadBool(yes), true) << yes;
    for (const char* no : {"false", "No", "off", "0"})
        EXPECT_EQ(ReadBool(no), false) << no;
    for (const char* bad : {"", "2", "maybe", "t"})
        EXPECT_EQ(ReadBool(bad), std::nullopt) << bad;

    EXPECT_EQ(ReadKeys("40,40,0x0D"), (std::vector<std::uint32_t>{40, 40, 13}));
    EXPECT_EQ(ReadKeys(""), std::vector<std::uint32_t>{});
    EXPECT_EQ(ReadKeys("40,,13"), std::nullopt);
    EXPECT_EQ(ReadKeys("40,"), std::nullopt);

    EXPECT_EQ(ReadItems("Ann\nBob\n\u00c9lise"),
              (std::vector<std::u16string>{u"Ann", u"Bob", u"\u00c9lise"}));
    EXPECT_EQ(ReadItems(""), std::vector<std::u16string>{});
    EXPECT_EQ(ReadItems("\n"), (std::vector<std::u16string>{u"", u""}));

    // A word that is a whole number too big for its kind is out of range, not "not a number".
    for (const char* whole : {"99999999999999", "-99999999999", "+4294967296", "0x100000000", "0XFFFFFFFFF"})
        EXPECT_TRUE(WrittenAsWholeNumber(whole)) << whole;
    for (const char* other : {"", "-", "0x", "1.5", "12a", " 1", "0x1G", "1e9"})
        EXPECT_FALSE(WrittenAsWholeNumber(other)) << other;

    EXPECT_EQ(ReadSeconds("2.5"), 2.5);
    EXPECT_EQ(ReadSeconds("86400"), 86400.0);
    for (const char* bad : {"", "-1", "86400.5", "1e3", "inf", "nan", "2s", " 2"})
        EXPECT_EQ(ReadSeconds(bad), std::nullopt) << bad;

    // UTF-8 throughout: a stray byte, a cut sequence, an over-long form, an encoded surrogate, past U+10FFFF.
    for (const char* text : {"", "plain", "caf\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"})
        EXPECT_TRUE(IsUtf8(text)) << text;
    for (const char* text : {"caf\xE9", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                             "a\x80"
                             "b"})
        EXPECT_FALSE(IsUtf8(text)) << text;

    EXPECT_EQ(ReadEdges("120,-45.5"), (std::pair<double, double>{120, -45.5}));
    for (const char* bad : {"", "1", "1,2,3", "a,2", " 1,2", "1,2 "})
        EXPECT_EQ(ReadEdges(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace AolCtl
