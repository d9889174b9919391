// fakeclient.exe as a program: on its own with no arguments (the simulated client to try by hand), and its
// answer to arguments it cannot use.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#undef CreateWindow
#undef SetWindowText

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/window_primitives.h"
#include "platform/win32/win32_window_system.h"

namespace AolAutomation {
namespace {

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path, n);
    return full.substr(0, full.find_last_of("\\/") + 1);
}

// A pipe whose write end the program gets as a standard stream; read without blocking.
class Pipe {
  public:
    Pipe() {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        ::CreatePipe(&read_, &write_, &inherit, 0);
        ::SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
    }
    ~Pipe() {
        CloseWriteEnd();
        if (read_ != nullptr) ::CloseHandle(read_);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    HANDLE WriteEnd() const { return write_; }
    void CloseWriteEnd() {
        if (write_ != nullptr) ::CloseHandle(write_);
        write_ = nullptr;
    }
    // What has come so far, added to everything read before.
    const std::string& Drain() {
        DWORD waiting = 0;
        while (::PeekNamedPipe(read_, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0) {
            char chunk[512];
            DWORD got = 0;
            if (!::ReadFile(read_, chunk, sizeof chunk, &got, nullptr) || got == 0) break;
            text_.append(chunk, got);
        }
        return text_;
    }

  private:
    HANDLE read_ = nullptr;
    HANDLE write_ = nullptr;
    std::string text_;
};

// fakeclient.exe with the given arguments, its output and errors in pipes; ended, whatever happens.
class FakeClientProgram {
  public:
    explicit FakeClientProgram(const std::string& arguments) {
        std::string command = "\"" + ProgramFolder() + "fakeclient.exe\"" + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = out_.WriteEnd();
        startup.hStdError = err_.WriteEnd();
        started_ = ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                    &startup, &process_) != FALSE;
        out_.CloseWriteEnd();
        err_.CloseWriteEnd();
    }
    ~FakeClientProgram() {
        if (!started_) return;
        if (::WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
            ::TerminateProcess(process_.hProcess, 9);
            ::WaitForSingleObject(process_.hProcess, 10000);
        }
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }
    FakeClientProgram(const FakeClientProgram&) = delete;
    FakeClientProgram& operator=(const FakeClientProgram&) = delete;

    bool Started() const { return started_; }
    DWORD Id() const { return process_.dwProcessId; }
    // The exit code once it has ended within `milliseconds`; STILL_ACTIVE when it has not.
    DWORD WaitForEnd(DWORD milliseconds) {
        ::WaitForSingleObject(process_.hProcess, milliseconds);
        DWORD code = STILL_ACTIVE;
        ::GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }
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
    Pipe out_, err_;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

TEST(FakeClientProgramTest, ArgumentsItCannotUsePrintTheUsageAndExitWithTwo) {
    for (const char* arguments :
         {" --help", " 12", " 12 x", " x 12", " 12 34 56", " 99999999999 12", " -1 12"}) {
        SCOPED_TRACE(arguments);
        FakeClientProgram program(arguments);
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(program.WaitForEnd(20000), 2u);
        EXPECT_EQ(program.Errors().rfind("usage: fakeclient.exe", 0), 0u) << program.Errors();
        EXPECT_EQ(program.Output(), "");
    }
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
    ::GetWindowThreadProcessId(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(frame)), &owner);
    EXPECT_EQ(owner, program.Id());
    EXPECT_TRUE(::IsWindowVisible(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(frame))));
    EXPECT_EQ(GetCaption(FindChatRoom()), u"Town Square");
    EXPECT_EQ(RoomMemberCount(), 3);

    ChatSend(u"hello from caf\u00e9 <b>room</b>");
    const std::string printed = "[Town Square] Idler: hello from caf\xC3\xA9 <b>room</b>\r\n";
    EXPECT_NE(program.OutputHolding(printed, 10000).find(printed), std::string::npos) << program.Output();

    ::PostMessageA(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(frame)), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForEnd(10000), 0u);
    EXPECT_EQ(program.Errors(), "");
}

}  // namespace
}  // namespace AolAutomation
