#pragma once
// Stopping and continuing another program as a debugger or `kill -STOP` does. Under Wine the program's Unix
// process is sent SIGSTOP and SIGCONT (found by its executable's name among the processes of this Wine
// prefix, one test running per prefix); on Windows every thread of the process is suspended and resumed.

#include "platform/win32/windows_sdk.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "win32/support/wine.h"

namespace AolAutomation::Testing {

namespace StoppedProgramDetail {

// A whole file read through the Z: drive, which Wine maps to the Unix root; empty when it cannot be read.
inline std::string ReadUnixFile(const std::string& path) {
    std::string dos = "Z:" + path;
    std::replace(dos.begin(), dos.end(), '/', '\\');
    const HANDLE file = ::CreateFileA(dos.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string text;
    char chunk[4096];
    DWORD got = 0;
    while (::ReadFile(file, chunk, sizeof chunk, &got, nullptr) != FALSE && got > 0)
        text.append(chunk, got);
    ::CloseHandle(file);
    return text;
}

inline std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// When the Unix process started, in clock ticks since boot (the 22nd field of its stat file); 0 if unknown.
inline unsigned long long StartTime(const std::string& pid) {
    const std::string stat = ReadUnixFile("/proc/" + pid + "/stat");
    std::size_t at = stat.rfind(')');
    if (at == std::string::npos) return 0;
    // Fields after the command's closing parenthesis: state is the 3rd field, the start time the 22nd.
    for (int field = 2; field < 22 && at != std::string::npos; ++field)
        at = stat.find(' ', at + 1);
    return at == std::string::npos ? 0 : std::strtoull(stat.c_str() + at + 1, nullptr, 10);
}

// The Unix processes of this Wine prefix whose command line starts with a path ending in `exeName`.
inline std::vector<std::string> UnixProcessesOf(const std::string& exeName) {
    char prefix[MAX_PATH] = {};
    if (::GetEnvironmentVariableA("WINEPREFIX", prefix, MAX_PATH) == 0) return {};
    const std::string ours = std::string("WINEPREFIX=") + prefix;
    std::vector<std::string> found;
    WIN32_FIND_DATAA entry{};
    const HANDLE search = ::FindFirstFileA("Z:\\proc\\*", &entry);
    if (search == INVALID_HANDLE_VALUE) return {};
    do {
        const std::string pid = entry.cFileName;
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const std::string command = ReadUnixFile("/proc/" + pid + "/cmdline");
        const std::string first = Lower(command.substr(0, command.find('\0')));
        const std::string name = Lower(exeName);
        if (first.size() < name.size() || first.compare(first.size() - name.size(), name.size(), name) != 0)
            continue;
        const std::string environment = ReadUnixFile("/proc/" + pid + "/environ");
        if (environment.find(ours + '\0') == std::string::npos) continue;
        found.push_back(pid);
    } while (::FindNextFileA(search, &entry) != FALSE);
    ::FindClose(search);
    return found;
}

// Runs a Unix command (Wine starts a Unix executable named by its path) and waits for its end.
inline bool RunUnix(std::string command) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                         &started) == FALSE)
        return false;
    // Wine gives no exit code of a Unix program: the caller looks for what the command did.
    ::WaitForSingleObject(started.hProcess, 10000);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return true;
}

// The Unix process's state letter (T: stopped), '?' when it cannot be read.
inline char State(const std::string& pid) {
    const std::string stat = ReadUnixFile("/proc/" + pid + "/stat");
    const std::size_t at = stat.rfind(") ");
    return at == std::string::npos || at + 2 >= stat.size() ? '?' : stat[at + 2];
}

// Waits up to two seconds for the process to be in `state` (or out of it, with `in` false).
inline bool Becomes(const std::string& pid, char state, bool in) {
    for (int look = 0; look < 200; ++look) {
        if ((State(pid) == state) == in) return true;
        ::Sleep(10);
    }
    return false;
}

using SuspendOrResume = LONG(WINAPI*)(HANDLE);

inline bool Native(const char* name, DWORD processId) {
    const auto call = reinterpret_cast<SuspendOrResume>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("ntdll.dll"), name)));
    const HANDLE process = ::OpenProcess(PROCESS_SUSPEND_RESUME, FALSE, processId);
    if (call == nullptr || process == nullptr) return false;
    const bool done = call(process) == 0;
    ::CloseHandle(process);
    return done;
}

}  // namespace StoppedProgramDetail

// Stops the program (its executable named `exeName`, process `processId`) for as long as the guard lives;
// Stopped() says whether that worked.
class StoppedProgram {
  public:
    StoppedProgram(const std::string& exeName, DWORD processId) : processId_(processId) {
        namespace D = StoppedProgramDetail;
        if (OnWine()) {
            // The newest of that name: one that has just ended may still be on its way out.
            unixIds_ = D::UnixProcessesOf(exeName);
            std::sort(unixIds_.begin(), unixIds_.end(), [](const std::string& a, const std::string& b) {
                return D::StartTime(a) > D::StartTime(b);
            });
            stopped_ = !unixIds_.empty() && D::RunUnix("/bin/kill -STOP " + unixIds_.front()) &&
                       D::Becomes(unixIds_.front(), 'T', true);
        } else {
            stopped_ = D::Native("NtSuspendProcess", processId_);
        }
    }
    ~StoppedProgram() {
        if (!stopped_) return;
        if (OnWine()) {
            StoppedProgramDetail::RunUnix("/bin/kill -CONT " + unixIds_.front());
            StoppedProgramDetail::Becomes(unixIds_.front(), 'T', false);
        } else
            StoppedProgramDetail::Native("NtResumeProcess", processId_);
    }
    StoppedProgram(const StoppedProgram&) = delete;
    StoppedProgram& operator=(const StoppedProgram&) = delete;

    bool Stopped() const { return stopped_; }

  private:
    DWORD processId_;
    std::vector<std::string> unixIds_;
    bool stopped_ = false;
};

}  // namespace AolAutomation::Testing
