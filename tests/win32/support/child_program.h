#pragma once
// Another program of this folder started by a Windows test: its process owned, and ended, whatever happens,
// when the test is done with it. Standard output and errors may go to pipes the test reads.

#include "platform/win32/windows_sdk.h"

#include <string>

#include "fakeclient/win32/kernel_object.h"

namespace AolAutomation::Testing {

// The folder this test program runs from, with its trailing separator.
inline std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path, n);
    return full.substr(0, full.find_last_of("\\/") + 1);
}

// A pipe whose write end a child gets as a standard stream; read without blocking.
class OutputPipe {
  public:
    OutputPipe() {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE read = nullptr, write = nullptr;
        if (::CreatePipe(&read, &write, &inherit, 0) != FALSE) {
            ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
            read_.reset(read);
            write_.reset(write);
        }
    }
    HANDLE WriteEnd() const { return write_.get(); }
    // Before the child starts: nobody will read what it writes, so its writes fail.
    void CloseReadEnd() { read_.reset(); }
    // Once the child has its copy, so that the pipe ends when the child does.
    void CloseWriteEnd() { write_.reset(); }
    // What has come so far, added to everything read before.
    const std::string& Drain() {
        DWORD waiting = 0;
        while (read_ && ::PeekNamedPipe(read_.get(), nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0) {
            char chunk[512];
            DWORD got = 0;
            if (!::ReadFile(read_.get(), chunk, sizeof chunk, &got, nullptr) || got == 0) break;
            text_.append(chunk, got);
        }
        return text_;
    }

  private:
    FakeClient::UniqueKernelObject read_, write_;
    std::string text_;
};

class ChildProgram {
  public:
    // `program` is a path below this test's folder; with pipes, its standard output and errors go there.
    ChildProgram(const std::string& program, const std::string& arguments, OutputPipe* out = nullptr,
                 OutputPipe* err = nullptr) {
        std::string command =
            "\"" + ProgramFolder() + program + "\"" + (arguments.empty() ? "" : " ") + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        const bool piped = out != nullptr || err != nullptr;
        if (piped) {
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdOutput = out != nullptr ? out->WriteEnd() : nullptr;
            startup.hStdError = err != nullptr ? err->WriteEnd() : nullptr;
        }
        PROCESS_INFORMATION started{};
        if (::CreateProcessA(nullptr, command.data(), nullptr, nullptr, piped ? TRUE : FALSE, 0, nullptr,
                             nullptr, &startup, &started) != FALSE) {
            process_.reset(started.hProcess);
            thread_.reset(started.hThread);
            id_ = started.dwProcessId;
        }
        if (out != nullptr) out->CloseWriteEnd();
        if (err != nullptr) err->CloseWriteEnd();
    }
    ~ChildProgram() {
        if (process_ && ::WaitForSingleObject(process_.get(), 0) != WAIT_OBJECT_0) {
            ::TerminateProcess(process_.get(), 9);
            ::WaitForSingleObject(process_.get(), 10000);
        }
    }
    // The same with the arguments in UTF-16, as a Windows command line carries them (CreateProcessW).
    ChildProgram(const std::string& program, const std::wstring& arguments, OutputPipe* out,
                 OutputPipe* err) {
        const std::string path = ProgramFolder() + program;
        std::wstring widePath(path.size(), L'\0');
        widePath.resize(static_cast<std::size_t>(
            ::MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), widePath.data(),
                                  static_cast<int>(path.size()))));
        std::wstring command = L"\"" + widePath + L"\"" + (arguments.empty() ? L"" : L" ") + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = out != nullptr ? out->WriteEnd() : nullptr;
        startup.hStdError = err != nullptr ? err->WriteEnd() : nullptr;
        PROCESS_INFORMATION started{};
        if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                             &started) != FALSE) {
            process_.reset(started.hProcess);
            thread_.reset(started.hThread);
            id_ = started.dwProcessId;
        }
        if (out != nullptr) out->CloseWriteEnd();
        if (err != nullptr) err->CloseWriteEnd();
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return static_cast<bool>(process_); }
    DWORD Id() const { return id_; }
    // The exit code once it has ended within `milliseconds`; STILL_ACTIVE when it has not.
    DWORD WaitForEnd(DWORD milliseconds) {
        if (!process_) return STILL_ACTIVE;
        ::WaitForSingleObject(process_.get(), milliseconds);
        DWORD code = STILL_ACTIVE;
        ::GetExitCodeProcess(process_.get(), &code);
        return code;
    }

  private:
    FakeClient::UniqueKernelObject process_, thread_;
    DWORD id_ = 0;
};

}  // namespace AolAutomation::Testing
