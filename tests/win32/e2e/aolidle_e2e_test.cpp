// aolidle.exe from end to end: the program for Windows, its native window pressed through its real
// buttons, announcing into a chat room of fakeclient.exe, three processes on one desktop. It waits for one
// real 50-second tick of Timer1.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "client/ansi_text.h"
#include "fakeclient/win32/remote_client.h"
#include "frontend/announcements.h"
#include "frontend/form1_layout.h"
#include "platform/win32/forms/win32_forms_engine.h"
#include "support/side_by_side.h"
#include "tests/win32/support/child_program.h"

namespace {

using AolAutomation::ToAnsi;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The address the program is started with; its last letter is outside ASCII, so the setting's way from
// the command line to the room is checked byte for byte too.
const std::string kAddress = "www.mossydrumz.net/caf\xE9";

// The program's window, found by class and caption as any other program would find it; among windows of
// that name, the one of this program's process (other tests may show a Form1 of their own meanwhile).
HWND FindForm(DWORD process) {
    const std::string title = ToAnsi(AolIdle::kForm1.title);
    for (HWND window = ::FindWindowExA(nullptr, nullptr, AolIdle::Win32::kFormClass, title.c_str());
         window != nullptr;
         window = ::FindWindowExA(nullptr, window, AolIdle::Win32::kFormClass, title.c_str())) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner == process) return window;
    }
    return nullptr;
}

TEST(AolidleEndToEnd, AnIdleSessionThroughTheRealButtonsPostsExactlyTheAnnouncementLines) {
    AolAutomation::FakeClient::RemoteClient client;
    ASSERT_EQ(client.Error(), "");
    const AolAutomation::WindowHandle room = client.OpenRoom("Lobby 12", {"SkaterDude77", "KatNip19"});
    ASSERT_NE(room, 0u);

    const auto linesWithin = [&](std::size_t count, seconds limit) {
        const auto until = Clock::now() + limit;
        std::vector<std::string> lines = client.Transcript(room);
        while (lines.size() < count && Clock::now() < until && client.Error().empty()) {
            std::this_thread::sleep_for(milliseconds(100));
            lines = client.Transcript(room);
        }
        return lines;
    };
    const std::u16string reason = u"Reason for idle\r\n";
    const std::u16string address = AolAutomation::FromAnsi(kAddress);
    const std::vector<std::string> expected = {
        ToAnsi(AolIdle::LoadNotice()),         ToAnsi(AolIdle::GetItNotice(address)),
        ToAnsi(AolIdle::IdleHeader()),         ToAnsi(AolIdle::StartReasonLine(reason, u"0")),
        ToAnsi(AolIdle::IdleHeader()),         ToAnsi(AolIdle::TimerReasonLine(reason, u"1")),
        ToAnsi(AolIdle::NoLongerIdleNotice()), ToAnsi(AolIdle::UnloadNotice()),
        ToAnsi(AolIdle::GetItNotice(address)),
    };
    const auto firstLines = [&](std::size_t count) {
        return std::vector<std::string>(expected.begin(), expected.begin() + static_cast<long>(count));
    };

    AolAutomation::Testing::ChildProgram program(AOLIDLE_PROGRAM, "--get-it-at " + kAddress);
    ASSERT_TRUE(program.Started());

    // Load: its two lines, one second apart, then the window shows.
    EXPECT_TRUE(TestSupport::SideBySide(firstLines(2), linesWithin(2, seconds(30))));
    HWND form = nullptr;
    for (int i = 0; i < 100 && (form == nullptr || !::IsWindowVisible(form)); ++i) {
        std::this_thread::sleep_for(milliseconds(100));
        form = FindForm(program.Id());
    }
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(::IsWindowVisible(form));
    EXPECT_NE(::GetWindowLongA(form, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    const auto press = [&](const char* caption) {
        HWND button = ::FindWindowExA(form, nullptr, "Button", caption);
        ASSERT_NE(button, nullptr) << caption;
        ::PostMessageA(button, BM_CLICK, 0, 0);
    };

    // Start: the header and the reason line with the count as it was, 0; the timer starts.
    press("Start");
    EXPECT_TRUE(TestSupport::SideBySide(firstLines(4), linesWithin(4, seconds(30))));
    const auto started = Clock::now();

    // One tick, 50 seconds on: the header and the Timer reason line, count 1.
    const std::vector<std::string> afterTick = linesWithin(6, seconds(90));
    const auto ticked = Clock::now();
    EXPECT_TRUE(TestSupport::SideBySide(firstLines(6), afterTick));
    EXPECT_GE(ticked - started, milliseconds(49500)) << "Timer1 ticked before its 50 seconds";

    press("Stop");
    EXPECT_TRUE(TestSupport::SideBySide(firstLines(7), linesWithin(7, seconds(30))));

    // Exit: two lines, then the process ends on its own, with the window gone.
    press("Exit");
    EXPECT_EQ(program.WaitForEnd(30000), 0u);
    EXPECT_FALSE(::IsWindow(form));
    // Whatever the program sent or posted before it ended is handled by now: nothing more comes.
    client.Settle();
    EXPECT_TRUE(TestSupport::SideBySide(expected, client.Transcript(room)));
    EXPECT_EQ(client.Error(), "");
}

}  // namespace
