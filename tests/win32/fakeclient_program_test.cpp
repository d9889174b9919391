// fakeclient.exe as a program: on its own with no arguments (the simulated client to try by hand), and its
// answer to arguments it cannot use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "automation/im/im_text.h"
#include "automation/mail/mail_lists.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/window_primitives.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/win32_window_system.h"
#include "tests/win32/support/child_program.h"

namespace AolAutomation {
namespace {

// fakeclient.exe with the given arguments, its output and errors in pipes; ended, whatever happens.
class FakeClientProgram {
  public:
    explicit FakeClientProgram(const std::string& arguments)
        : program_("fakeclient.exe", arguments, &out_, &err_) {}

    bool Started() const { return program_.Started(); }
    DWORD Id() const { return program_.Id(); }
    DWORD WaitForEnd(DWORD milliseconds) { return program_.WaitForEnd(milliseconds); }
    // The output once it holds `wanted` or after `milliseconds`, whichever comes first.
    std::string OutputHolding(const std::string& wanted, DWORD milliseconds) {
        const ULONGLONG until = ::GetTickCount64() + milliseconds;
        while (out_.Drain().find(wanted) == std::string::npos && ::GetTickCount64() < until)
            ::Sleep(20);
        return out_.Drain();
    }
    std::string Errors() { return err_.Drain(); }
    std::string Output() { return out_.Drain(); }

  private:
    Testing::OutputPipe out_, err_;
    Testing::ChildProgram program_;
};

TEST(FakeClientProgramTest, HelpPrintsTheUsageAndArgumentsItCannotUseSayWhyInOneLine) {
    for (const char* arguments : {" --help", " -h", " --im -h"}) {
        SCOPED_TRACE(arguments);
        FakeClientProgram program(arguments);
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(program.WaitForEnd(20000), 0u);
        const std::string usage = program.Output();
        EXPECT_EQ(usage.rfind("usage: fakeclient.exe", 0), 0u) << usage;
        EXPECT_NE(usage.find("--mail SENDER:SUBJECT"), std::string::npos) << usage;
        EXPECT_EQ(program.Errors(), "");
    }
    struct Case {
        const char* arguments;
        std::string error;
    };
    const std::string decimal =
        "fakeclient: a test gives the reply window and its process id in decimal, not ";
    for (const Case& c : std::vector<Case>{
             {" 12", "fakeclient: unknown option 12; try --help\n"},
             {" 12 x", decimal + "\"12\" and \"x\"; try --help\n"},
             {" x 12", decimal + "\"x\" and \"12\"; try --help\n"},
             {" 12 34 56", "fakeclient: unknown option 12; try --help\n"},
             {" 99999999999 12", decimal + "\"99999999999\" and \"12\"; try --help\n"},
             {" -1 12", decimal + "\"-1\" and \"12\"; try --help\n"},
             {" --member", "fakeclient: --member needs a screen name; try --help\n"},
             {" --mail Ann", "fakeclient: --mail takes SENDER:SUBJECT, not \"Ann\"; try --help\n"},
             {" --im --snapshot x.json",
              "fakeclient: --snapshot plays the file as it was saved: it takes no switch that sets the "
              "client "
              "up; try --help\n"},
         }) {
        SCOPED_TRACE(c.arguments);
        FakeClientProgram program(c.arguments);
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(program.WaitForEnd(20000), 2u);
        // Standard error is a text stream: its line ends in CR LF.
        EXPECT_EQ(program.Errors(), c.error.substr(0, c.error.size() - 1) + "\r\n");
        EXPECT_EQ(program.Output(), "");
    }
}

// The switches set the client up as aolctl's do on Linux: here no room, an instant message and a mailbox.
TEST(FakeClientProgramTest, TheScenarioSwitchesSetTheClientUp) {
    Win32::Win32WindowSystem windowSystem;
    ScopedWindowSystem installed(windowSystem);
    FakeClientProgram program(" --no-room --im --mail Dee:Party");
    ASSERT_TRUE(program.Started());
    const std::string up = program.OutputHolding("close the window to end", 20000);
    EXPECT_NE(up.find("no chat room open; an instant message from Bob open; the mailbox open"),
              std::string::npos)
        << up << program.Errors();
    EXPECT_EQ(FindChatRoom(), 0u);
    EXPECT_EQ(GetIMSender(), u"Bob");
    EXPECT_EQ(MailCountTab1(), 3);

    const WindowHandle frame = windowSystem.FindWindowA(ClientNames::kFrame, std::nullopt);
    ::PostMessageA(Win32::ToNative<HWND>(frame), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForEnd(10000), 0u);
    EXPECT_EQ(program.Errors(), "");
}

// On its own, the program is a client the library finds and drives like the real one: the room is open with
// its members, a line sent into it is printed with its speaker, and closing the frame ends the program.
TEST(FakeClientProgramTest, OnItsOwnItShowsTheRoomPrintsEachLineThatReachesItAndEndsWithItsFrame) {
    Win32::Win32WindowSystem windowSystem;
    ScopedWindowSystem installed(windowSystem);
    FakeClientProgram program("");
    ASSERT_TRUE(program.Started());
    ASSERT_NE(program.OutputHolding("close the window to end", 20000).find("\"Town Square\" open"),
              std::string::npos)
        << program.Output() << program.Errors();

    const WindowHandle frame = windowSystem.FindWindowA(ClientNames::kFrame, std::nullopt);
    ASSERT_NE(frame, 0u);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(Win32::ToNative<HWND>(frame), &owner);
    EXPECT_EQ(owner, program.Id());
    EXPECT_TRUE(::IsWindowVisible(Win32::ToNative<HWND>(frame)));
    EXPECT_EQ(GetCaption(FindChatRoom()), u"Town Square");
    EXPECT_EQ(RoomMemberCount(), 3);

    ChatSend(u"hello from caf\u00e9 <b>room</b>");
    const std::string printed = "[Town Square] Idler: hello from caf\xC3\xA9 <b>room</b>\r\n";
    EXPECT_NE(program.OutputHolding(printed, 10000).find(printed), std::string::npos) << program.Output();

    ::PostMessageA(Win32::ToNative<HWND>(frame), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForEnd(10000), 0u);
    EXPECT_EQ(program.Errors(), "");
}

}  // namespace
}  // namespace AolAutomation
