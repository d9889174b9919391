// aolctl.exe under Wine against fakeclient.exe: the rows of the table the simulated tier runs, with the
// client put in each row's state through the scenario interface and watched while the program runs.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "aolctl/aolctl_cases.h"
#include "apps/aolctl/client_state.h"
#include "apps/aolctl/client_watch.h"
#include "client/utf8_text.h"
#include "fakeclient/win32/remote_client.h"
#include "platform/win32/win32_window_system.h"
#include "support/child_program.h"

namespace AolAutomation::Testing {
namespace {

// One argument as the C runtime splits a command line: in double quotes, a quote escaped with a
// backslash and the backslashes before a quote doubled.
std::wstring Quoted(const std::string& utf8) {
    const std::u16string text = FromUtf8(utf8);
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const char16_t c : text) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == u'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += static_cast<wchar_t>(c);
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// The time a call took differs from run to run.
std::string WithoutTimes(const std::string& text) {
    return std::regex_replace(text, std::regex("\"milliseconds\":[0-9]+"), "\"milliseconds\":N");
}

class AolctlOnWindowsTest : public ::testing::TestWithParam<AolctlCase> {};

TEST_P(AolctlOnWindowsTest, PrintsWhatTheRowSays) {
    const AolctlCase& row = GetParam();
    if (!row.windows) GTEST_SKIP() << "a row for the simulated client only";
    Win32::Win32WindowSystem windows;
    FakeClient::RemoteClient client;
    ASSERT_EQ(client.Error(), "");
    AolCtl::ClientState state;
    for (std::size_t at = 0; at < row.state.size();) {
        std::string error;
        const std::size_t took = AolCtl::TakeStateSwitch(row.state, at, state, error);
        ASSERT_GT(took, 0u) << row.state[at] << ": " << error;
        at += took;
    }
    AolCtl::ApplyClientState(client, state);
    client.Settle();
    AolCtl::ClientWatch watch(windows, client);

    // In this Wine prefix's own temporary folder: tests in other prefixes run side by side, and their
    // process ids may be this one's.
    char temp[MAX_PATH + 1] = {};
    const DWORD tempLength = ::GetTempPathA(MAX_PATH, temp);
    const std::string script = std::string(temp, tempLength) + "aolctl_" + row.name + ".txt";
    std::ofstream(script, std::ios::binary) << row.script;
    std::wstring arguments;
    for (const std::string& arg : row.args)
        arguments += (arguments.empty() ? L"" : L" ") + Quoted(arg == kScriptFile ? script : arg);
    OutputPipe out, err;
    if (row.closedOutput) out.CloseReadEnd();
    DWORD status = STILL_ACTIVE;
    {
        ChildProgram program("apps\\aolctl\\aolctl.exe", arguments, &out, &err);
        ASSERT_TRUE(program.Started());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while ((status = program.WaitForEnd(50)) == STILL_ACTIVE &&
               std::chrono::steady_clock::now() < deadline) {
            out.Drain();
            err.Drain();
        }
    }
    ::DeleteFileA(script.c_str());
    // What the program set going ends on the client's next turns: a dialog it pressed, a window it sent,
    // a popup menu's command.
    for (int i = 0; i < 200 && (i < 10 || windows.FindWindowA("#32768", std::nullopt) != 0); ++i) {
        client.Settle();
        ::Sleep(20);
    }
    std::vector<std::string> clientLines = watch.Changes();
    EXPECT_EQ(client.Error(), "");

    EXPECT_EQ(WithoutTimes(out.Drain()), WithoutTimes(row.out));
    // The watch here reads the room's lines through the scenario, which does not say who said them.
    std::vector<std::string> expected;
    for (const std::string& line : row.client)
        expected.push_back(
            std::regex_replace(line, std::regex("^(room \"[^\"]*\": )(Idler|Ann|Bob): "), "$1"));
    EXPECT_EQ(clientLines, expected);
    EXPECT_EQ(err.Drain(), row.err);
    EXPECT_EQ(status, static_cast<DWORD>(row.status));
}

// aolctl.exe run with `arguments` to its end: its standard output.
std::string AolctlOutput(const std::wstring& arguments) {
    OutputPipe out, err;
    {
        ChildProgram program("apps\\aolctl\\aolctl.exe", arguments, &out, &err);
        if (!program.Started()) return "not started";
        for (int i = 0; i < 600 && program.WaitForEnd(50) == STILL_ACTIVE; ++i)
            out.Drain();
    }
    return out.Drain();
}

// The generic routines find another process's windows by class and caption and walk from them.
TEST(AolctlOnWindows, FindsAndWalksAnotherProgramsWindows) {
    FakeClient::RemoteClient client;
    ASSERT_EQ(client.Error(), "");
    AolCtl::ApplyClientState(client, AolCtl::ClientState{});
    client.Settle();
    const std::string frame = AolctlOutput(L"FindTopWindow \"AOL Frame25\" \"\"");
    ASSERT_EQ(frame.size(), 11u) << frame;
    ASSERT_NE(frame, "0x00000000\n");
    const std::wstring handle(frame.begin(), frame.end() - 1);
    EXPECT_EQ(AolctlOutput(L"WindowClass " + handle), "AOL Frame25\n");
    EXPECT_EQ(AolctlOutput(L"WindowVisible " + handle), "true\n");
    const std::string mdi = AolctlOutput(L"FindChildWindow " + handle + L" 0 MDIClient \"\"");
    ASSERT_EQ(mdi.size(), 11u) << mdi;
    const std::wstring area(mdi.begin(), mdi.end() - 1);
    const std::string room = AolctlOutput(L"FindChildWindow " + area + L" 0 \"\" \"Town Square\"");
    ASSERT_EQ(room.size(), 11u) << room;
    EXPECT_EQ(AolctlOutput(L"GetCaption " + std::wstring(room.begin(), room.end() - 1)), "Town Square\n");
    EXPECT_EQ(AolctlOutput(L"FindTopWindow NoSuchClass \"\""), "0x00000000\n");
}

// The wait limit set by the option or by a script line bounds a wait in real time: a room that never comes
// is given up on after half a second, not the default minute.
TEST(AolctlOnWindows, TheWaitLimitBoundsAWaitInRealTime) {
    FakeClient::RemoteClient client;
    ASSERT_EQ(client.Error(), "");
    AolCtl::ApplyClientState(client, AolCtl::ClientState{});
    client.Settle();
    char temp[MAX_PATH + 1] = {};
    const DWORD tempLength = ::GetTempPathA(MAX_PATH, temp);
    const std::string script = std::string(temp, tempLength) + "aolctl_wait_limit.txt";
    std::ofstream(script, std::ios::binary) << "wait-limit 0.5\nWaitForRoom Nowhere\n";
    for (const std::wstring& arguments : {std::wstring(L"--json --wait-limit 0.5 WaitForRoom Nowhere"),
                                          L"--json --script " + std::wstring(script.begin(), script.end())}) {
        const std::string out = AolctlOutput(arguments);
        std::smatch took;
        ASSERT_TRUE(std::regex_search(out, took, std::regex("WaitForRoom.*\"milliseconds\":([0-9]+)")))
            << out;
        EXPECT_GE(std::stoi(took[1]), 400) << out;
        EXPECT_LT(std::stoi(took[1]), 10000) << out;
    }
    ::DeleteFileA(script.c_str());
}

// Arguments a Windows command line can carry that are no text: a lone surrogate, either half, anywhere.
TEST(AolctlOnWindows, RefusesAnArgumentThatIsNotValidUtf16) {
    const std::vector<std::wstring> words = {L"\xD800",
                                             L"a\xDC00"
                                             L"b",
                                             L"\xDBFF\xDBFF\xDC00"};
    for (const std::wstring& word : words) {
        OutputPipe out, err;
        DWORD status = STILL_ACTIVE;
        {
            ChildProgram program("apps\\aolctl\\aolctl.exe", L"ReverseText \"" + word + L"\"", &out, &err);
            ASSERT_TRUE(program.Started());
            for (int i = 0; i < 600 && (status = program.WaitForEnd(50)) == STILL_ACTIVE; ++i) {
            }
        }
        EXPECT_EQ(out.Drain(), "");
        EXPECT_EQ(err.Drain(), "aolctl: argument 2 is not valid UTF-16; try --help\n");
        EXPECT_EQ(status, 2u);
    }
    // A pair, as any character past U+FFFF is written, is text.
    OutputPipe out, err;
    DWORD status = STILL_ACTIVE;
    {
        ChildProgram program("apps\\aolctl\\aolctl.exe", std::wstring(L"ReplaceText \"a\xD83D\xDE00\" x y"),
                             &out, &err);
        ASSERT_TRUE(program.Started());
        for (int i = 0; i < 600 && (status = program.WaitForEnd(50)) == STILL_ACTIVE; ++i) {
        }
    }
    EXPECT_EQ(out.Drain(), "a\xF0\x9F\x98\x80\n");
    EXPECT_EQ(status, 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, AolctlOnWindowsTest, ::testing::ValuesIn(AolctlCases()),
                         [](const ::testing::TestParamInfo<AolctlCase>& row) { return row.param.name; });

}  // namespace
}  // namespace AolAutomation::Testing
