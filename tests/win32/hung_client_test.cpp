// A client that hangs in a window's handler never hangs the program: each send gives up at the library's
// wait limit and answers 0, and the client answers again once it stops hanging.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "client/backend.h"
#include "client/win_constants.h"
#include "client/window_primitives.h"
#include "win32/support/clients.h"
#include "win32/support/wine.h"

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
    const bool wineAcrossProcesses = GetParam() == Testing::Where::OtherProcess && Testing::OnWine();
    char buffer[16] = {};
    const struct {
        const char* name;
        std::function<std::int32_t(WindowHandle)> send;
        // Known Wine difference (Wine 8.0): an ANSI send of a text length (WM_GETTEXTLENGTH, LB_GETTEXTLEN)
        // or of LB_GETTEXT to a window of another process waits for the answer however long it takes,
        // whatever the time limit; the same messages sent as Unicode, and all others, keep the limit.
        bool waitsForTheClientUnderWine;
    } sends[] = {
        {"GetText: WM_GETTEXTLENGTH, WM_GETTEXT",
         [](WindowHandle w) { return static_cast<std::int32_t>(GetText(w).size()); }, true},
        {"GetListText: LB_GETTEXTLEN, LB_GETTEXT",
         [](WindowHandle w) { return static_cast<std::int32_t>(GetListText(w).size()); }, true},
        {"SendMessageTextA: WM_SETTEXT",
         [this](WindowHandle w) { return win().SendMessageTextA(w, WM_SETTEXT, 0, "x"); }, false},
        {"SendMessageBufferA: WM_GETTEXT",
         [&](WindowHandle w) { return win().SendMessageBufferA(w, WM_GETTEXT, sizeof buffer, buffer); },
         false},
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
        // The backend sends those lengths as Unicode and LB_GETTEXT from a worker, so they keep it too.
        (void)wineAcrossProcesses;
        (void)s.waitsForTheClientUnderWine;
        EXPECT_LT(seconds, kGaveUpWithin);
        client().Settle();
        SetText(input, u"back");
        EXPECT_EQ(GetText(input), u"back");
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, HungClientTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
