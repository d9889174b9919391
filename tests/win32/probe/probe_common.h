// Shared names and data of the Wine smoke probe: the test runner and the peer
// process agree on these.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace probe {

// Messages the peer window answers.
constexpr UINT kMsgHeapAddress = WM_APP + 0;      // returns address of the heap pattern
constexpr UINT kMsgEdgeAddress = WM_APP + 1;      // returns last 16 bytes before a reserved page
constexpr UINT kMsgReservedAddress = WM_APP + 2;  // returns a reserved, uncommitted page
constexpr UINT kMsgBusy = WM_APP + 3;             // sleeps wParam milliseconds
constexpr UINT kMsgListBox = WM_APP + 4;          // returns the listbox HWND
constexpr std::size_t kHeapPatternSize = 4096;
constexpr int kListBoxId = 100;
constexpr UINT kMenuOpenId = 201;
constexpr UINT kMenuExitId = 202;
constexpr UINT kMenuCafeId = 203;

inline unsigned char HeapPatternByte(std::size_t i) {
    return static_cast<unsigned char>(i * 7 + 3);
}

// Every byte from 0x80 to 0xFF, as one NUL-terminated ANSI string.
inline std::string HighBytes() {
    std::string s;
    for (int c = 0x80; c <= 0xFF; ++c)
        s.push_back(static_cast<char>(c));
    return s;
}

// Listbox items the peer adds, in order.
inline std::string ListItem(int i) {
    switch (i) {
        case 0:
            return "plain ascii";
        case 1:
            return HighBytes().substr(0, 64);
        case 2:
            return HighBytes().substr(64);
        default:
            return "Caf\xE9 \xA9 \xDF";
    }
}
constexpr int kListItemCount = 4;

inline std::string PeerClass(const std::string& tag) {
    return "ProbePeer_" + tag;
}
inline std::string PeerTitle(const std::string& tag) {
    return "Probe peer " + tag;
}
inline std::string PeerReadyEvent(const std::string& tag) {
    return "ProbePeerReady_" + tag;
}

inline std::string MenuPopupText() {
    return "&File";
}
inline std::string MenuOpenText() {
    return "&Open\tCtrl+O";
}
inline std::string MenuCafeText() {
    return "Caf\xE9";
}

// True under Wine (its ntdll exports wine_get_version), false on Windows.
inline const char* WineVersion() {
    using Fn = const char*(__cdecl*)();
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    auto fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")));
    return fn ? fn() : nullptr;
}
inline bool OnWine() {
    return WineVersion() != nullptr;
}

inline std::string ExeDir() {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

// Command line for a program beside this one: "<dir>\<exe>" <args>.
inline std::string SiblingCommand(const char* exe, const std::string& args) {
    std::string cmd(1, '"');
    cmd += ExeDir();
    cmd += exe;
    cmd += "\" ";
    cmd += args;
    return cmd;
}

}  // namespace probe
