// Starts probe_peer.exe and finds its window; closes it again on destruction.
#pragma once

#include "probe_common.h"

#include <atomic>
#include <string>

namespace probe {

class PeerProcess {
  public:
    PeerProcess() {
        static std::atomic<int> counter{0};
        tag_ = std::to_string(GetCurrentProcessId()) + "_" + std::to_string(counter++);
        ready_ = CreateEventA(nullptr, TRUE, FALSE, PeerReadyEvent(tag_).c_str());
        std::string cmd = SiblingCommand("probe_peer.exe", tag_);
        STARTUPINFOA si{};
        si.cb = sizeof si;
        if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_)) {
            error_ = "CreateProcessA failed: " + std::to_string(GetLastError());
            return;
        }
        HANDLE waits[2] = {ready_, pi_.hProcess};
        DWORD w = WaitForMultipleObjects(2, waits, FALSE, 30000);
        if (w != WAIT_OBJECT_0) {
            error_ = w == WAIT_OBJECT_0 + 1 ? "peer exited early" : "peer not ready in 30 s";
            return;
        }
        hwnd_ = FindWindowA(PeerClass(tag_).c_str(), PeerTitle(tag_).c_str());
        if (!hwnd_) error_ = "FindWindowA did not find the peer";
    }
    ~PeerProcess() {
        if (pi_.hProcess) {
            if (hwnd_) PostMessageA(hwnd_, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(pi_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi_.hProcess, 9);
            CloseHandle(pi_.hThread);
            CloseHandle(pi_.hProcess);
        }
        if (ready_) CloseHandle(ready_);
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    const std::string& error() const { return error_; }
    HWND hwnd() const { return hwnd_; }
    DWORD pid() const { return pi_.dwProcessId; }
    HANDLE process() const { return pi_.hProcess; }
    const std::string& tag() const { return tag_; }

  private:
    std::string tag_;
    std::string error_;
    HANDLE ready_ = nullptr;
    PROCESS_INFORMATION pi_{};
    HWND hwnd_ = nullptr;
};

}  // namespace probe
