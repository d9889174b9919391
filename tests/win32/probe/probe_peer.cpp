// A second process for the Wine smoke probe: one top-level window with a menu and
// a listbox, plus memory whose addresses it hands out by message.
//   probe_peer.exe <tag>      run until WM_CLOSE
//   probe_peer.exe --noop     exit at once (measures process start)
#include "probe_common.h"

#include <cstring>

namespace {

void* g_heap = nullptr;
char* g_edge = nullptr;
char* g_reserved = nullptr;
HWND g_list = nullptr;

LRESULT CALLBACK PeerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case probe::kMsgHeapAddress:
            return reinterpret_cast<LRESULT>(g_heap);
        case probe::kMsgEdgeAddress:
            return reinterpret_cast<LRESULT>(g_edge);
        case probe::kMsgReservedAddress:
            return reinterpret_cast<LRESULT>(g_reserved);
        case probe::kMsgListBox:
            return reinterpret_cast<LRESULT>(g_list);
        case probe::kMsgBusy:
            Sleep(static_cast<DWORD>(wp));
            return 1;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

HMENU MakeMenu() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, probe::kMenuOpenId, probe::MenuOpenText().c_str());
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, probe::kMenuExitId, "E&xit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), probe::MenuPopupText().c_str());
    AppendMenuA(bar, MF_STRING, probe::kMenuCafeId, probe::MenuCafeText().c_str());
    return bar;
}

void MakeMemory() {
    auto* heap = static_cast<unsigned char*>(HeapAlloc(GetProcessHeap(), 0, probe::kHeapPatternSize));
    for (std::size_t i = 0; i < probe::kHeapPatternSize; ++i)
        heap[i] = probe::HeapPatternByte(i);
    g_heap = heap;
    SYSTEM_INFO si;
    GetSystemInfo(&si);
    // Two pages reserved, only the first committed: the last 16 bytes of page one
    // are readable, the bytes after them are not.
    auto* two = static_cast<char*>(VirtualAlloc(nullptr, si.dwPageSize * 2, MEM_RESERVE, PAGE_READWRITE));
    VirtualAlloc(two, si.dwPageSize, MEM_COMMIT, PAGE_READWRITE);
    g_edge = two + si.dwPageSize - 16;
    std::memset(g_edge, 0x5A, 16);
    g_reserved = two + si.dwPageSize;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (std::strcmp(argv[1], "--noop") == 0) return 0;
    const std::string tag = argv[1];
    MakeMemory();

    WNDCLASSA wc{};
    wc.lpfnWndProc = PeerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    std::string cls = probe::PeerClass(tag);
    wc.lpszClassName = cls.c_str();
    if (!RegisterClassA(&wc)) return 3;
    HWND top = CreateWindowExA(0, cls.c_str(), probe::PeerTitle(tag).c_str(), WS_OVERLAPPEDWINDOW, 10, 10,
                               400, 300, nullptr, MakeMenu(), wc.hInstance, nullptr);
    if (!top) return 4;
    g_list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 0, 0, 380, 200, top,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(probe::kListBoxId)), wc.hInstance,
                             nullptr);
    if (!g_list) return 5;
    for (int i = 0; i < probe::kListItemCount; ++i)
        SendMessageA(g_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(probe::ListItem(i).c_str()));
    SendMessageA(g_list, LB_SETITEMDATA, probe::kListItemCount - 1, reinterpret_cast<LPARAM>(g_heap));
    ShowWindow(top, SW_SHOWNORMAL);

    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, probe::PeerReadyEvent(tag).c_str());
    if (ready) {
        SetEvent(ready);
        CloseHandle(ready);
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
