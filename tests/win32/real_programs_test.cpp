// The library against programs nobody here wrote: Wine's (or Windows') own notepad, its Font dialog with
// its lists and the message box its Find dialog opens, read and driven with the generic primitives; memory
// of a known address and of pages that are not there; the same notepad stopped, where every call gives its
// empty result within the wait limit and the trace says which send timed out; and wordpad's rich edit.

#include "platform/win32/windows_sdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "client/backend.h"
#include "client/nth_child.h"
#include "client/tracing_window_system.h"
#include "client/wait.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "fakeclient/win32/kernel_object.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/win32_window_system.h"
#include "win32/support/child_program.h"
#include "win32/support/stopped_program.h"
#include "win32/support/wine.h"

namespace AolAutomation {
namespace {

// Seconds since `start` on the steady clock.
double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One of the system's programs, started by its command line, ended when the test is done with it.
class SystemProgram {
  public:
    explicit SystemProgram(std::string command) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &started) != FALSE) {
            process_.reset(started.hProcess);
            thread_.reset(started.hThread);
            id_ = started.dwProcessId;
        }
    }
    ~SystemProgram() {
        if (process_ && ::WaitForSingleObject(process_.get(), 0) != WAIT_OBJECT_0) {
            ::TerminateProcess(process_.get(), 9);
            ::WaitForSingleObject(process_.get(), 10000);
        }
    }
    SystemProgram(const SystemProgram&) = delete;
    SystemProgram& operator=(const SystemProgram&) = delete;

    DWORD Id() const { return id_; }
    HANDLE Process() const { return process_.get(); }
    bool Ended(DWORD milliseconds) const { return ::WaitForSingleObject(process_.get(), milliseconds) == 0; }
    // Its top-level window of class `className` (and `caption`), 0 when it has none.
    WindowHandle Window(const char* className, MatchText caption = std::nullopt) const {
        WindowHandle found = 0;
        for (int step = 0; step < 4096; ++step) {
            found = Win().FindWindowExA(desktop_, found, className, caption);
            if (found == 0) return 0;
            std::uint32_t process = 0;
            Win().GetWindowThreadProcessId(found, &process);
            if (process == id_) return found;
        }
        return 0;
    }

  private:
    FakeClient::UniqueKernelObject process_, thread_;
    DWORD id_ = 0;
    WindowHandle desktop_ = Win32::FromNative(::GetDesktopWindow());
};

class RealProgramsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetWaitLimitSeconds(10);
        // The wait for a window a new process makes: woken when notepad makes it.
        ASSERT_TRUE(WaitUntil([&] { return (top = notepad.Window("Notepad")) != 0; }))
            << "notepad.exe did not open its window";
        ASSERT_TRUE(WaitUntil([&] { return Win().IsWindowVisible(top); }));
        edit = NthChild(top, "Edit", 1);
        ASSERT_NE(edit, 0u);
        SetWaitLimitSeconds(1);
    }

    Win32::Win32WindowSystem system;
    ScopedWindowSystem installed{system};
    SystemProgram notepad{"notepad.exe"};
    WindowHandle top = 0;
    WindowHandle edit = 0;
};

TEST_F(RealProgramsTest, NotepadsEditIsItsFirstEditAndItsTextRoundTripsInTheCodePage) {
    // A long text takes notepad's edit a while to lay out.
    SetWaitLimitSeconds(10);
    EXPECT_EQ(NthChild(top, "Edit", 2), 0u) << "notepad has one Edit: the second lookup after it finds none";
    EXPECT_EQ(GetCaption(top), u"Untitled - Notepad");
    const std::u16string texts[] = {
        u"plain",
        u"",
        u"caf\u00e9 \u00b5 \u00bd \u20ac \u2022 \u00ff",
        std::u16string(30000, u'x') + u"end",
    };
    for (const std::u16string& text : texts) {
        SCOPED_TRACE(text.size());
        SetText(edit, text);
        EXPECT_EQ(GetText(edit), text);
    }
    // A click and the space bar reach it as they would from the mouse and the keyboard.
    SetText(edit, u"");
    ClickWin(edit);
    PressSpace(edit);
    EXPECT_EQ(system.SendsTimedOut(), 0u);
}

TEST_F(RealProgramsTest, TheFontDialogsListsReadAsTheirOwnListBoxesTellAndItsCancelButtonClicks) {
    Win().PostMessageA(top, WM_COMMAND, 0x140, 0);  // Format > Font...
    WindowHandle dialog = 0;
    ASSERT_TRUE(WaitUntil([&] {
        dialog = notepad.Window("#32770", "Font");
        return Win().IsWindowVisible(dialog);
    }));
    for (const std::int32_t n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        const WindowHandle list = NthChild(NthChild(dialog, "ComboBox", n), "ComboLBox", 1);
        ASSERT_NE(list, 0u);
        ASSERT_GT(Win().SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
        wchar_t first[256] = {};
        ASSERT_LT(::SendMessageW(Win32::ToNative<HWND>(list), LB_GETTEXTLEN, 0, 0), 255);
        ::SendMessageW(Win32::ToNative<HWND>(list), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(first));
        const std::u16string expected(reinterpret_cast<const char16_t*>(first));
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(GetListText(list), expected);
    }
    ClickWin(Win().FindWindowExA(dialog, 0, "Button", "Cancel"));
    EXPECT_TRUE(WaitUntil([&] { return notepad.Window("#32770", "Font") == 0; }));
}

TEST_F(RealProgramsTest, ASentClickThatOpensAMessageBoxTimesOutAndSaysSoAndTheBoxsButtonCloses) {
    SetText(edit, u"some text");
    Win().PostMessageA(top, WM_COMMAND, 0x120, 0);  // Search > Search...
    WindowHandle find = 0;
    ASSERT_TRUE(WaitUntil([&] { return Win().IsWindowVisible(find = notepad.Window("#32770", "Find")); }));
    SetText(NthChild(find, "Edit", 1), u"nowhere in it");
    TracingWindowSystem trace(system);
    const ScopedWindowSystem traced(trace);
    const WindowHandle findNext = Win().FindWindowExA(find, 0, "Button", "&Find Next");
    ASSERT_NE(findNext, 0u);
    trace.NameHandle(findNext, "findNext");
    trace.Clear();

    // The click's answer waits for the box that says nothing was found: the send gives up at the limit.
    const auto start = std::chrono::steady_clock::now();
    ClickWin(findNext);
    EXPECT_LT(Since(start), 2 * WaitLimitSeconds() + 1.5);

    const std::vector<std::string> calls(trace.Calls().begin(), trace.Calls().end());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "SendMessageA(findNext, WM_LBUTTONDOWN, 0, 0) = 0");
    EXPECT_EQ(calls[1], "SendMessageA(findNext, WM_LBUTTONUP, 0, 0) = 0 timed out");
    // The message box is notepad's, with its one button; a click on it closes it.
    WindowHandle box = 0;
    ASSERT_TRUE(WaitUntil([&] {
        for (WindowHandle w = Win().FindWindowA("#32770", std::nullopt); w != 0; w = 0)
            box = w;
        std::uint32_t process = 0;
        Win().GetWindowThreadProcessId(box, &process);
        return process == notepad.Id() && box != find && Win().IsWindowVisible(box);
    }));
    const WindowHandle ok = NthChild(box, "Button", 1);
    ASSERT_NE(ok, 0u);
    ClickWin(ok);
    EXPECT_TRUE(WaitUntil([&] { return !Win().IsWindowVisible(box); }));
}

TEST_F(RealProgramsTest, MemoryReadsSucceedAtTheImageAndFailWhereNothingIsCommitted) {
    const ProcessHandle process = Win().OpenProcess(MEMBER_READ_ACCESS, false, notepad.Id());
    ASSERT_NE(process, 0u);
    // The first module of the process is its image.
    using EnumModules = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
    const auto enumModules = reinterpret_cast<EnumModules>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "K32EnumProcessModules")));
    ASSERT_NE(enumModules, nullptr);
    HMODULE image = nullptr;
    DWORD needed = 0;
    ASSERT_NE(enumModules(notepad.Process(), &image, sizeof image, &needed), FALSE);
    void* reserved = ::VirtualAllocEx(notepad.Process(), nullptr, 0x10000, MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(reserved, nullptr);
    const auto at = [](const void* p) { return Win32::FromNative(p); };
    const struct {
        const char* what;
        std::uint32_t address;
        std::uint32_t size;
        bool reads;
    } rows[] = {
        {"the image's first bytes", at(image), 2, true},
        {"the lowest 64 KiB", 0x1000, 4, false},
        {"free space at 0x10000", 0x10000, 4, false},
        {"free space at 0x7fff0000", 0x7fff0000, 4, false},
        {"above 2 GiB", 0x90000000, 4, false},
        {"a reserved page, never committed", at(reserved), 4, false},
        {"the top of the address space and past it", 0xFFFFFFF0u, 32, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::uint8_t> buffer(row.size, 0xAB);
        std::uint32_t read = 99;
        const bool ok = Win().ReadProcessMemory(process, row.address, buffer, &read);
        EXPECT_EQ(ok, row.reads);
        if (row.reads) {
            EXPECT_EQ(read, buffer.size());
            EXPECT_EQ(buffer[0], 'M');
            EXPECT_EQ(buffer[1], 'Z');
        } else {
            EXPECT_EQ(read, 0u);
            EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xAB), std::ssize(buffer)) << "left alone";
        }
    }
    ::VirtualFreeEx(notepad.Process(), reserved, 0, MEM_RELEASE);
    EXPECT_TRUE(Win().CloseHandle(process));
}

// aolctl.exe's JSON line for `GetText WINDOW`, and how long the program took.
std::pair<std::string, double> AolctlGetText(WindowHandle window) {
    Testing::OutputPipe out, err;
    char handle[16] = {};
    std::snprintf(handle, sizeof handle, "0x%x", static_cast<unsigned>(window));
    const auto start = std::chrono::steady_clock::now();
    Testing::ChildProgram program("apps\\aolctl\\aolctl.exe", std::string("--json GetText ") + handle, &out,
                                  &err);
    program.WaitForEnd(120000);
    return {out.Drain(), Since(start)};
}

TEST_F(RealProgramsTest, AStoppedNotepadHoldsNoCallBeyondTheWaitLimitAndEachGivesItsEmptyResult) {
    SetText(edit, u"before");
    const auto [answering, _] = AolctlGetText(edit);
    EXPECT_NE(answering.find("\"result\":\"before\""), std::string::npos) << answering;
    EXPECT_EQ(answering.find("timedOut"), std::string::npos) << answering;
    const struct {
        const char* name;
        std::function<bool()> emptyResult;
        // How many sends the call makes, each of which may wait up to the limit.
        int sends;
    } calls[] = {
        {"GetText", [&] { return GetText(edit).empty(); }, 2},
        {"GetListText", [&] { return GetListText(edit).empty(); }, 2},
        {"SetText", [&] { return SetText(edit, u"while stopped"), true; }, 1},
        {"ClickWin", [&] { return ClickWin(edit), true; }, 2},
        {"PressSpace", [&] { return PressSpace(edit), true; }, 2},
        {"a list count", [&] { return Win().SendMessageA(edit, LB_GETCOUNT, 0, 0) == 0; }, 1},
        // The caption is the window system's own: it answers whatever notepad does.
        {"GetCaption", [&] { return GetCaption(top) == u"Untitled - Notepad"; }, 0},
    };
    {
        const Testing::StoppedProgram stopped("notepad.exe", notepad.Id());
        ASSERT_TRUE(stopped.Stopped()) << "could not stop notepad.exe";
        for (const auto& call : calls) {
            SCOPED_TRACE(call.name);
            const std::uint64_t before = system.SendsTimedOut();
            const auto start = std::chrono::steady_clock::now();
            EXPECT_TRUE(call.emptyResult());
            EXPECT_LT(Since(start), call.sends * WaitLimitSeconds() + 1.5);
            EXPECT_EQ(system.SendsTimedOut() - before, static_cast<std::uint64_t>(call.sends));
        }
        // The trace says which send gave up.
        TracingWindowSystem trace(system);
        const ScopedWindowSystem traced(trace);
        trace.NameHandle(edit, "edit");
        SetText(edit, u"traced");
        ASSERT_EQ(trace.Calls().size(), 1u);
        EXPECT_EQ(trace.Calls()[0], "SendMessageA(edit, WM_SETTEXT, 0, \"traced\") = 0 timed out");
        // By now the system counts notepad as hung: aolctl.exe's sends give up at once, and it says so.
        const auto [stoppedLine, seconds] = AolctlGetText(edit);
        EXPECT_NE(stoppedLine.find("\"result\":\"\""), std::string::npos) << stoppedLine;
        EXPECT_NE(stoppedLine.find("\"timedOut\":true"), std::string::npos) << stoppedLine;
        EXPECT_LT(seconds, 30.0);
    }
    // Going on again, it answers as before (the sends that gave up may still reach it: either text) once
    // it has worked through what waited: until then the system may still count it as hung, and a loaded
    // machine takes a moment.
    SetWaitLimitSeconds(10);
    std::u16string after;
    EXPECT_TRUE(WaitUntil([&] {
        after = GetText(edit);
        return after == u"before" || after == u"while stopped";
    })) << std::string(after.begin(), after.end());
}

TEST(RealRichEditTest, WordpadsRichEditTextRoundTripsInTheCodePage) {
    Win32::Win32WindowSystem system;
    const ScopedWindowSystem installed(system);
    SetWaitLimitSeconds(10);
    SystemProgram wordpad("\"C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe\"");
    WindowHandle top = 0;
    ASSERT_TRUE(WaitUntil([&] { return Win().IsWindowVisible(top = wordpad.Window("WORDPADTOP")); }))
        << "wordpad.exe did not open its window";
    const WindowHandle rich = NthChild(top, "RichEdit20W", 1);
    ASSERT_NE(rich, 0u);
    for (const std::u16string& text :
         {std::u16string(u"plain"), std::u16string(u"caf\u00e9 \u00b5 \u20ac \u00ff"), std::u16string(u"")}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        SetText(rich, text);
        EXPECT_EQ(GetText(rich), text);
    }
    EXPECT_EQ(system.SendsTimedOut(), 0u);
}

}  // namespace
}  // namespace AolAutomation
