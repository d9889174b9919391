// Smoke tests of the Win32 behaviour the Windows tier relies on. Where Wine and
// Windows differ, each test pins the behaviour of the platform it runs on, so a
// Wine upgrade that changes it fails here (see docs/windows-tier.md).
#include "peer_process.h"
#include "probe_common.h"
#include "thread_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

using probe::HighBytes;
using probe::OnWine;

std::string GetText(HWND h) {
    LRESULT len = SendMessageA(h, WM_GETTEXTLENGTH, 0, 0);
    std::string buf(static_cast<std::size_t>(len) + 1, '\0');
    LRESULT got = SendMessageA(h, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()));
    buf.resize(static_cast<std::size_t>(got));
    return buf;
}

void SetText(HWND h, const std::string& s) {
    ASSERT_TRUE(SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.c_str())));
}

std::string MenuString(HMENU m, UINT pos) {
    char buf[256] = {};
    int n = GetMenuStringA(m, pos, buf, sizeof buf, MF_BYPOSITION);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::wstring Widen(const std::string& s) {
    std::wstring w(s.size(), L'\0');
    int n = MultiByteToWideChar(CP_ACP, 0, s.data(), static_cast<int>(s.size()), w.data(),
                                static_cast<int>(w.size()));
    w.resize(static_cast<std::size_t>(n));
    return w;
}

std::string Narrow(const std::wstring& w) {
    std::string s(w.size() * 2, '\0');
    int n = WideCharToMultiByte(CP_ACP, 0, w.data(), static_cast<int>(w.size()), s.data(),
                                static_cast<int>(s.size()), nullptr, nullptr);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

// LB_GETTEXT sent with SendMessageA into a large buffer: the return value and the raw buffer.
std::pair<LRESULT, std::vector<char>> AnsiListText(HWND list, int item) {
    std::vector<char> buf(1024, '\x7F');
    LRESULT got =
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(buf.data()));
    return {got, buf};
}

class Handle {
  public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() {
        if (h_) CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }

  private:
    HANDLE h_;
};

void DrainQueue() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

TEST(Platform, AnsiCodePageIs1252) {
    // The high-byte round trips below assume the Western code page Wine picks for en_US/C.
    EXPECT_EQ(GetACP(), 1252u);
    EXPECT_EQ(Widen("\x80\xE9"), std::wstring(L"\x20AC\x00E9"));
}

TEST(LocalWindow, FindWindowFindsItByClassAndTitle) {
    HWND h = probe::MakeWindow(probe::PlainClass(), "Probe local find");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(FindWindowA(probe::PlainClass(), "Probe local find"), h);
    EXPECT_EQ(FindWindowA(nullptr, "Probe local find"), h);
    EXPECT_EQ(FindWindowA(probe::PlainClass(), "Probe local absent"), nullptr);
    DestroyWindow(h);
    EXPECT_EQ(FindWindowA(probe::PlainClass(), "Probe local find"), nullptr);
}

TEST(LocalWindow, SetTextRoundTripsHighBytes) {
    HWND h = probe::MakeWindow(probe::PlainClass(), "");
    ASSERT_NE(h, nullptr);
    SetText(h, HighBytes());
    EXPECT_EQ(GetText(h), HighBytes());
    DestroyWindow(h);
}

TEST(LocalWindow, OwnMenuIsReadable) {
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 7, probe::MenuCafeText().c_str());
    HWND h = CreateWindowExA(0, probe::PlainClass(), "menu", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                             bar, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(GetMenu(h), bar);
    EXPECT_EQ(GetMenuItemCount(bar), 1);
    EXPECT_EQ(MenuString(bar, 0), probe::MenuCafeText());
    EXPECT_EQ(GetMenuItemID(bar, 0), 7u);
    DestroyWindow(h);
}

TEST(ThreadWindow, SetTextRoundTripsHighBytesAcrossThreads) {
    probe::ThreadWindow w("Probe thread window");
    ASSERT_NE(w.hwnd(), nullptr);
    EXPECT_NE(GetWindowThreadProcessId(w.hwnd(), nullptr), GetCurrentThreadId());
    EXPECT_EQ(FindWindowA(probe::PlainClass(), "Probe thread window"), w.hwnd());
    SetText(w.hwnd(), HighBytes());
    EXPECT_EQ(GetText(w.hwnd()), HighBytes());
}

TEST(ThreadWindow, ListBoxAnsiTextAcrossThreadsIsAnsi) {
    probe::ThreadWindow w("", "LISTBOX", WS_POPUP | LBS_HASSTRINGS);
    ASSERT_NE(w.hwnd(), nullptr);
    const std::string item = probe::ListItem(3);
    ASSERT_EQ(SendMessageA(w.hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())), 0);
    auto [got, buf] = AnsiListText(w.hwnd(), 0);
    ASSERT_EQ(got, static_cast<LRESULT>(item.size()));
    EXPECT_EQ(std::string(buf.data(), item.size() + 1), item + '\0');
}

class PeerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(peer.error(), ""); }
    template <class T>
    T Ask(UINT msg) {
        return reinterpret_cast<T>(SendMessageA(peer.hwnd(), msg, 0, 0));
    }
    HWND List() { return GetDlgItem(peer.hwnd(), probe::kListBoxId); }
    probe::PeerProcess peer;
};

TEST_F(PeerTest, WindowBelongsToThePeerProcess) {
    DWORD pid = 0;
    GetWindowThreadProcessId(peer.hwnd(), &pid);
    EXPECT_EQ(pid, peer.pid());
    EXPECT_NE(pid, GetCurrentProcessId());
    EXPECT_EQ(GetText(peer.hwnd()), probe::PeerTitle(peer.tag()));
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List(), Ask<HWND>(probe::kMsgListBox));
}

TEST_F(PeerTest, SetTextRoundTripsHighBytesAcrossProcesses) {
    SetText(peer.hwnd(), HighBytes());
    EXPECT_EQ(GetText(peer.hwnd()), HighBytes());
}

TEST_F(PeerTest, ListBoxCountAndLengthsAcrossProcesses) {
    ASSERT_EQ(SendMessageA(List(), LB_GETCOUNT, 0, 0), probe::kListItemCount);
    for (int i = 0; i < probe::kListItemCount; ++i)
        EXPECT_EQ(SendMessageA(List(), LB_GETTEXTLEN, static_cast<WPARAM>(i), 0),
                  static_cast<LRESULT>(probe::ListItem(i).size()));
}

TEST_F(PeerTest, ListBoxAnsiTextAcrossProcesses) {
    for (int i = 0; i < probe::kListItemCount; ++i) {
        const std::string want = probe::ListItem(i);
        auto [got, buf] = AnsiListText(List(), i);
        ASSERT_EQ(got, static_cast<LRESULT>(want.size())) << "item " << i;
        if (OnWine()) {
            // Wine writes UTF-16LE, NUL included, into the ANSI caller's buffer:
            // 2 * (length + 1) bytes, while the return value counts characters.
            std::wstring w = Widen(want) + L'\0';
            EXPECT_EQ(std::string(buf.data(), w.size() * 2),
                      std::string(reinterpret_cast<const char*>(w.data()), w.size() * 2))
                << "item " << i;
            EXPECT_EQ(buf[w.size() * 2], '\x7F') << "item " << i;
        } else {
            EXPECT_EQ(std::string(buf.data(), want.size() + 1), want + '\0') << "item " << i;
        }
    }
}

TEST_F(PeerTest, ListBoxWideTextAcrossProcessesConvertsBackToAnsi) {
    for (int i = 0; i < probe::kListItemCount; ++i) {
        std::vector<wchar_t> buf(512, L'\x7F');
        LRESULT got =
            SendMessageW(List(), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf.data()));
        ASSERT_GT(got, 0) << "item " << i;
        EXPECT_EQ(Narrow(std::wstring(buf.data(), static_cast<std::size_t>(got))), probe::ListItem(i))
            << "item " << i;
        EXPECT_EQ(buf[static_cast<std::size_t>(got)], L'\0');
    }
}

TEST_F(PeerTest, ListBoxItemDataPointsIntoPeerHeap) {
    LRESULT data = SendMessageA(List(), LB_GETITEMDATA, probe::kListItemCount - 1, 0);
    ASSERT_EQ(reinterpret_cast<const void*>(data), Ask<const void*>(probe::kMsgHeapAddress));
    Handle proc(OpenProcess(PROCESS_VM_READ, FALSE, peer.pid()));
    ASSERT_NE(proc.get(), nullptr);
    unsigned char buf[8] = {};
    SIZE_T read = 0;
    ASSERT_TRUE(ReadProcessMemory(proc.get(), reinterpret_cast<const void*>(data), buf, sizeof buf, &read));
    EXPECT_EQ(buf[5], probe::HeapPatternByte(5));
}

TEST_F(PeerTest, ReadProcessMemoryReadsThePeerHeap) {
    auto* addr = Ask<const void*>(probe::kMsgHeapAddress);
    ASSERT_NE(addr, nullptr);
    Handle proc(OpenProcess(PROCESS_VM_READ | PROCESS_QUERY_INFORMATION, FALSE, peer.pid()));
    ASSERT_NE(proc.get(), nullptr) << GetLastError();
    std::vector<unsigned char> buf(probe::kHeapPatternSize);
    SIZE_T read = 0;
    ASSERT_TRUE(ReadProcessMemory(proc.get(), addr, buf.data(), buf.size(), &read)) << GetLastError();
    ASSERT_EQ(read, buf.size());
    for (std::size_t i = 0; i < buf.size(); ++i)
        ASSERT_EQ(buf[i], probe::HeapPatternByte(i)) << "offset " << i;
}

TEST_F(PeerTest, ReservedPageIsReservedAndItsReadDependsOnPlatform) {
    auto* addr = Ask<const unsigned char*>(probe::kMsgReservedAddress);
    ASSERT_NE(addr, nullptr);
    Handle proc(OpenProcess(PROCESS_VM_READ | PROCESS_QUERY_INFORMATION, FALSE, peer.pid()));
    ASSERT_NE(proc.get(), nullptr);
    MEMORY_BASIC_INFORMATION mbi{};
    ASSERT_EQ(VirtualQueryEx(proc.get(), addr, &mbi, sizeof mbi), sizeof mbi);
    EXPECT_EQ(mbi.State, static_cast<DWORD>(MEM_RESERVE));
    unsigned char buf[16];
    std::fill(std::begin(buf), std::end(buf), 0xEE);
    SIZE_T read = 1234;
    SetLastError(0);
    BOOL ok = ReadProcessMemory(proc.get(), addr, buf, sizeof buf, &read);
    if (OnWine()) {  // Wine reads uncommitted pages as zeros
        EXPECT_TRUE(ok);
        EXPECT_EQ(read, sizeof buf);
        EXPECT_EQ(std::count(std::begin(buf), std::end(buf), 0), 16);
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PARTIAL_COPY));
    }
}

TEST_F(PeerTest, ReadAcrossIntoReservedPageDependsOnPlatform) {
    auto* addr = Ask<const unsigned char*>(probe::kMsgEdgeAddress);
    ASSERT_NE(addr, nullptr);
    Handle proc(OpenProcess(PROCESS_VM_READ, FALSE, peer.pid()));
    ASSERT_NE(proc.get(), nullptr);
    unsigned char buf[32];
    std::fill(std::begin(buf), std::end(buf), 0xEE);
    SIZE_T read = 1234;
    ASSERT_TRUE(ReadProcessMemory(proc.get(), addr, buf, 16, &read));
    EXPECT_EQ(read, 16u);
    EXPECT_EQ(std::count(buf, buf + 16, 0x5A), 16);
    SetLastError(0);
    BOOL ok = ReadProcessMemory(proc.get(), addr, buf, sizeof buf, &read);
    if (OnWine()) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(read, 32u);
        EXPECT_EQ(std::count(buf + 16, buf + 32, 0), 16);
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PARTIAL_COPY));
    }
}

TEST_F(PeerTest, ReadProcessMemoryOfNullPageFails) {
    Handle proc(OpenProcess(PROCESS_VM_READ, FALSE, peer.pid()));
    ASSERT_NE(proc.get(), nullptr);
    char buf[16];
    SIZE_T read = 1234;
    SetLastError(0);
    EXPECT_FALSE(
        ReadProcessMemory(proc.get(), reinterpret_cast<const void*>(0x1000), buf, sizeof buf, &read));
    DWORD err = GetLastError();
    if (OnWine())
        EXPECT_EQ(err, static_cast<DWORD>(ERROR_NOACCESS));
    else
        EXPECT_TRUE(err == ERROR_PARTIAL_COPY || err == ERROR_NOACCESS) << err;
    EXPECT_EQ(read, 0u);
}

TEST_F(PeerTest, MenuOfThePeerDependsOnPlatform) {
    HMENU bar = GetMenu(peer.hwnd());
    ASSERT_NE(bar, nullptr);
    if (OnWine()) {
        // Wine keeps menus per process: the handle is known, its items are not.
        EXPECT_EQ(GetMenuItemCount(bar), -1);
        EXPECT_EQ(MenuString(bar, 0), "");
        EXPECT_EQ(GetSubMenu(bar, 0), nullptr);
        SetLastError(0);
        BOOL is_menu = IsMenu(bar);
        DWORD err = GetLastError();
        EXPECT_FALSE(is_menu);
        EXPECT_EQ(err, static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
        return;
    }
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(MenuString(bar, 0), probe::MenuPopupText());
    EXPECT_EQ(MenuString(bar, 1), probe::MenuCafeText());
    EXPECT_EQ(GetMenuItemID(bar, 1), probe::kMenuCafeId);
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(MenuString(file, 0), probe::MenuOpenText());
    EXPECT_EQ(GetMenuItemID(file, 0), probe::kMenuOpenId);
    EXPECT_EQ(GetMenuItemID(file, 2), probe::kMenuExitId);
}

TEST_F(PeerTest, SendMessageTimeoutAnswersWhenResponsive) {
    DWORD_PTR result = 0;
    ASSERT_NE(SendMessageTimeoutA(peer.hwnd(), WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &result), 0);
    EXPECT_EQ(result, probe::PeerTitle(peer.tag()).size());
}

TEST_F(PeerTest, SendMessageTimeoutGivesUpOnBusyPeer) {
    DWORD_PTR result = 77;
    SetLastError(0);
    // The peer sleeps 3 s inside this message; the sender waits 250 ms only.
    LRESULT ok = SendMessageTimeoutA(peer.hwnd(), probe::kMsgBusy, 3000, 0, SMTO_ABORTIFHUNG, 250, &result);
    DWORD err = GetLastError();
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(err, static_cast<DWORD>(ERROR_TIMEOUT));
    // Once the peer is back it answers again.
    EXPECT_EQ(SendMessageA(peer.hwnd(), WM_GETTEXTLENGTH, 0, 0),
              static_cast<LRESULT>(probe::PeerTitle(peer.tag()).size()));
}

TEST(MsgWait, TimesOutWhenIdle) {
    DrainQueue();
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT), static_cast<DWORD>(WAIT_TIMEOUT));
}

TEST(MsgWait, WakesForPostedMessageAndSignalledHandle) {
    DrainQueue();
    Handle ev(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    HANDLE h = ev.get();
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_APP + 9, 42, 0));
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &h, FALSE, 5000, QS_ALLINPUT),
              static_cast<DWORD>(WAIT_OBJECT_0 + 1));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP + 9));
    EXPECT_EQ(msg.wParam, 42u);
    SetEvent(h);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &h, FALSE, 5000, QS_ALLINPUT), static_cast<DWORD>(WAIT_OBJECT_0));
}

TEST(MsgWait, OneMillisecondPumpDeliversMessagesSentFromAnotherThread) {
    HWND h = probe::MakeWindow(probe::PlainClass(), "");
    ASSERT_NE(h, nullptr);
    Handle done(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    HANDLE d = done.get();
    const std::string text = "sent while pumping \xE9\xFF";
    std::thread sender([h, d, &text] {
        SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SetEvent(d);
    });
    int spins = 0;
    while (MsgWaitForMultipleObjects(1, &d, FALSE, 1, QS_ALLINPUT) != WAIT_OBJECT_0 && spins < 30000) {
        ++spins;
        DrainQueue();
    }
    sender.join();
    EXPECT_LT(spins, 30000);
    EXPECT_EQ(GetText(h), text);
    DestroyWindow(h);
}

}  // namespace
