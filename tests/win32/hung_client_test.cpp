// A client that hangs in a window's handler never hangs the program: each send gives up at the library's
// wait limit and answers 0, and the client answers again once it stops hanging.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "automation/chat/member_list.h"
#include "client/backend.h"
#include "client/wait.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "platform/win32/win32_window_system.h"
#include "win32/support/clients.h"
#include "win32/support/stopped_program.h"

namespace AolAutomation {
namespace {

class HungClientTest : public Testing::ClientTest {};

// How long the client hangs at most in each case: long against the 1-second limit, so a send that waits
// for the client is told from one that gave up.
constexpr auto kHang = std::chrono::seconds(4);
constexpr double kGaveUpWithin = 3.0;

TEST_P(HungClientTest, EachSendGivesUpAtTheWaitLimitWithNothingAndTheClientAnswersAfterwards) {
    SetWaitLimitSeconds(1);
    const WindowHandle input = client().InputBox(client().OpenRoom("Lobby", {}));
    char buffer[16] = {};
    const struct {
        const char* name;
        // Wine 8.0 holds an ANSI send of a text length (WM_GETTEXTLENGTH, LB_GETTEXTLEN) or of LB_GETTEXT
        // to a window of another process until it answers, whatever the limit: the backend sends those
        // otherwise (docs/windows-tier.md), so every one of these keeps the limit, both ways.
        std::function<std::int32_t(WindowHandle)> send;
    } sends[] = {
        {"GetText: WM_GETTEXTLENGTH, WM_GETTEXT",
         [](WindowHandle w) { return static_cast<std::int32_t>(GetText(w).size()); }},
        {"GetListText: LB_GETTEXTLEN, LB_GETTEXT",
         [](WindowHandle w) { return static_cast<std::int32_t>(GetListText(w).size()); }},
        {"SendMessageTextA: WM_SETTEXT",
         [this](WindowHandle w) { return win().SendMessageTextA(w, WM_SETTEXT, 0, "x"); }},
        {"SendMessageBufferA: WM_GETTEXT",
         [&](WindowHandle w) { return win().SendMessageBufferA(w, WM_GETTEXT, sizeof buffer, buffer); }},
    };
    for (const auto& s : sends) {
        SCOPED_TRACE(s.name);
        const WindowHandle stalled = client().OpenStallingWindow();
        ASSERT_NE(stalled, 0u);
        std::promise<void> returned;
        std::thread releaser([this, done = returned.get_future()] {
            done.wait_for(kHang);
            client().ReleaseStalls();
        });

        const auto start = std::chrono::steady_clock::now();
        const std::int32_t answer = s.send(stalled);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        returned.set_value();
        releaser.join();

        EXPECT_EQ(answer, 0);
        EXPECT_LT(seconds, kGaveUpWithin);
        client().Settle();
        SetText(input, u"back");
        EXPECT_EQ(GetText(input), u"back");
    }
}

// fakeclient.exe stopped as a whole (kill -STOP under Wine, every thread suspended on Windows): each call
// gives its empty result within the wait limit for each of its sends, the count of sends that gave up says
// how many did, and the client answers again once it goes on.
TEST(StoppedClientTest, EveryCallOnAStoppedFakeclientEndsAtTheLimitWithItsEmptyResult) {
    auto driver = Testing::StartClient(Testing::Where::OtherProcess);
    auto* remote = dynamic_cast<FakeClient::RemoteClient*>(driver.get());
    ASSERT_NE(remote, nullptr);
    Win32::Win32WindowSystem system;
    const ScopedWindowSystem installed(system);
    SetWaitLimitSeconds(10);
    const WindowHandle room = driver->OpenRoom("Lobby", {"Ann", "Bob"});
    const WindowHandle input = driver->InputBox(room);
    const WindowHandle members = RoomMemberList(room);
    SetText(input, u"before");
    ASSERT_EQ(GetText(input), u"before");
    const std::u16string firstMember = GetListText(members);
    ASSERT_FALSE(firstMember.empty());
    SetWaitLimitSeconds(1);
    const struct {
        const char* name;
        std::function<bool()> emptyResult;
        int sends;
    } calls[] = {
        {"GetText", [&] { return GetText(input).empty(); }, 2},
        {"GetListText", [&] { return GetListText(members).empty(); }, 2},
        {"SetText", [&] { return SetText(input, u"while stopped"), true; }, 1},
        {"ClickWin", [&] { return ClickWin(input), true; }, 2},
        {"a list count", [&] { return Win().SendMessageA(members, LB_GETCOUNT, 0, 0) == 0; }, 1},
    };
    {
        const Testing::StoppedProgram stopped("fakeclient.exe", remote->ProcessId());
        ASSERT_TRUE(stopped.Stopped()) << "could not stop fakeclient.exe";
        for (const auto& call : calls) {
            SCOPED_TRACE(call.name);
            const std::uint64_t before = system.SendsTimedOut();
            const auto start = std::chrono::steady_clock::now();
            EXPECT_TRUE(call.emptyResult());
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_LT(seconds, call.sends * WaitLimitSeconds() + 1.5);
            EXPECT_EQ(system.SendsTimedOut() - before, static_cast<std::uint64_t>(call.sends));
        }
    }
    // Going on again, it answers as before once it has worked through what waited: until then the system
    // may still count it as hung, and a loaded machine takes a moment.
    SetWaitLimitSeconds(10);
    EXPECT_TRUE(WaitUntil([&] { return !GetText(input).empty(); })) << "fakeclient.exe answers again";
    EXPECT_EQ(GetListText(members), firstMember);
    EXPECT_EQ(remote->Error(), "");
}

INSTANTIATE_TEST_SUITE_P(Clients, HungClientTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
