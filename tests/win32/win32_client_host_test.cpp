// The Win32 host's own duties, checked on the client's thread: reactions after a delay on a real timer, in
// the order they fall due; bringing a window to the top of its siblings, for MDI children by activation.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "client/backend.h"
#include "fakeclient/win32/thread_client.h"
#include "platform/win32/win32_window_system.h"

namespace AolAutomation {
namespace {

using FakeClient::ClientSide;
using FakeClient::ThreadClient;

TEST(Win32ClientHost, ReactionsRunOnTheClientsThreadInTheOrderTheyFallDue) {
    ThreadClient client;
    std::thread::id clientThread;
    std::vector<std::string> ran;
    std::vector<std::thread::id> ranOn;
    client.Run([&](ClientSide& side) {
        clientThread = std::this_thread::get_id();
        side.Host().After(0.3, [&] {
            ran.push_back("later");
            ranOn.push_back(std::this_thread::get_id());
        });
        side.Host().After(0.02, [&] {
            ran.push_back("sooner");
            ranOn.push_back(std::this_thread::get_id());
        });
    });

    // Read on the client's thread, so the record is never touched from two threads at once.
    std::size_t count = 0;
    for (int i = 0; i < 1000 && count < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        client.Run([&](ClientSide&) { count = ran.size(); });
    }

    client.Run([&](ClientSide&) {
        EXPECT_EQ(ran, (std::vector<std::string>{"sooner", "later"}));
        EXPECT_EQ(ranOn, (std::vector<std::thread::id>{clientThread, clientThread}));
    });
}

TEST(Win32ClientHost, BringToTopPutsAWindowFirstAmongItsSiblings) {
    Win32::Win32WindowSystem win;
    ThreadClient client;
    const struct {
        const char* name;
        bool mdiChildren;
    } cases[] = {{"MDI children", true}, {"plain children", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHandle parent = 0, first = 0, second = 0;
        client.Run([&](ClientSide& side) {
            parent = c.mdiChildren ? side.Model().MdiArea() : side.Model().Frame();
            first = side.Host().CreateWindow("_AOL_Glyph", "first", parent);
            second = side.Host().CreateWindow("_AOL_Glyph", "second", parent);
        });
        // A new MDI child comes on top, active; a new plain child goes below its siblings.
        EXPECT_EQ(win.FindWindowExA(parent, 0, "_AOL_Glyph", std::nullopt), c.mdiChildren ? second : first);

        client.Run([&](ClientSide& side) { side.Host().BringToTop(c.mdiChildren ? first : second); });

        EXPECT_EQ(win.FindWindowExA(parent, 0, "_AOL_Glyph", std::nullopt), c.mdiChildren ? first : second);
    }
}

}  // namespace
}  // namespace AolAutomation
