// The desktop's windows on their own, with no desktop around them: the tree and its order, the queue of
// posted messages, the watch on other processes' windows, and which procedures they can call alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/win_constants.h"
#include "platform/sim/sim_windows.h"

namespace AolAutomation {
namespace {

using Sim::Message;
using Sim::SimWindows;
using Sim::Spec;

TEST(SimWindowsTest, ANewTopLevelWindowGoesBelowTheTopmostOnesAndChildrenStayInTheOrderMade) {
    SimWindows windows;
    const WindowHandle pinned = windows.CreateWindow(Spec("Pinned"));
    windows.SetWindowPos(pinned, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const WindowHandle first = windows.CreateWindow(Spec("First"));
    const WindowHandle second = windows.CreateWindow(Spec("Second"));
    EXPECT_EQ(windows.Children(0), (std::vector<WindowHandle>{pinned, second, first}));

    const WindowHandle a = windows.CreateWindow(Spec("Edit", "", first));
    const WindowHandle b = windows.CreateWindow(Spec("Edit", "", first));
    EXPECT_EQ(windows.FindWindowExA(first, 0, "Edit", std::nullopt), a);
    EXPECT_EQ(windows.FindWindowExA(first, a, "Edit", std::nullopt), b);
    EXPECT_EQ(windows.CreateWindow(Spec("Edit", "", 0xDEAD)), 0u);  // no such parent
    windows.DestroyWindow(first);
    EXPECT_FALSE(windows.IsWindow(a));
    EXPECT_EQ(windows.Children(0), (std::vector<WindowHandle>{pinned, second}));
}

// Which procedure a window's messages reach when the windows stand alone or are given a way to call the
// procedures that need the desktop.
TEST(SimWindowsTest, AloneTheyCallPlainProceduresAndAnswerForTheOthersAsTheDefaultDoes) {
    struct Case {
        const char* name;
        bool withCall;  // the windows are given a way to call a WindowProc
        bool plain;     // the window has a PlainWindowProc rather than a WindowProc
        std::int32_t answer;
        std::string text;  // the window's text after WM_SETTEXT "new"
    };
    const Case cases[] = {
        {"a plain procedure, alone", false, true, 7, "old"},
        {"a plain procedure, with a call", true, true, 7, "old"},
        {"a desktop's procedure, alone: the default", false, false, 1, "new"},
        {"a desktop's procedure, through the call", true, false, 9, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> called;
        SimWindows::ProcedureCall call;
        if (c.withCall) {
            call = [&called](const Sim::WindowProc&, WindowHandle, const Message& m) {
                called.push_back(m.message);
                return 9;
            };
        }
        SimWindows windows(call);
        const WindowHandle w = windows.CreateWindow(Spec("Edit", "old"));
        if (c.plain) {
            windows.SetWindowProc(w, [](WindowHandle, const Message&) { return 7; });
        } else {
            windows.SetWindowProc(w, [](Sim::SimWindowSystem&, WindowHandle, const Message&) { return 8; });
        }
        EXPECT_EQ(windows.SendMessageTextA(w, WM_SETTEXT, 0, "new"), c.answer);
        EXPECT_EQ(windows.WindowText(w), c.text);
        EXPECT_EQ(called.size(), c.withCall && !c.plain ? 1u : 0u);
        ASSERT_EQ(windows.Received(w).size(), 1u);
        EXPECT_EQ(windows.Received(w)[0].text, "new");
    }
}

TEST(SimWindowsTest, PostedMessagesWaitForADeliveryAndTheProgramsWaitForItsOwn) {
    SimWindows windows;
    const WindowHandle mine = windows.CreateWindow(Spec("Mine"));
    const WindowHandle theirs = windows.CreateWindow(Spec("Theirs", "", 0, Sim::kClientProcess));
    std::vector<WindowHandle> reached;
    for (WindowHandle w : {mine, theirs}) {
        windows.SetWindowProc(w, [&reached](WindowHandle self, const Message& m) {
            EXPECT_TRUE(m.posted);
            reached.push_back(self);
            return 0;
        });
    }
    EXPECT_TRUE(windows.PostMessageA(mine, WM_USER, 1, 2));
    EXPECT_TRUE(windows.PostMessageA(theirs, WM_USER, 1, 2));
    EXPECT_FALSE(windows.PostMessageA(0xDEAD, WM_USER, 1, 2));
    EXPECT_TRUE(reached.empty());

    windows.DeliverPostedToOtherProcesses();
    EXPECT_EQ(reached, (std::vector<WindowHandle>{theirs}));
    EXPECT_TRUE(windows.HasPosted());
    windows.DeliverPosted();
    EXPECT_EQ(reached, (std::vector<WindowHandle>{theirs, mine}));
    EXPECT_FALSE(windows.HasPosted());
}

TEST(SimWindowsTest, OnlyAnotherProcesssWindowChangingWhileWatchedIsAChange) {
    SimWindows windows;
    const WindowHandle theirs = windows.CreateWindow(Spec("Theirs", "", 0, Sim::kClientProcess));
    windows.SetWindowText(theirs, "unwatched");
    EXPECT_FALSE(windows.TakeChange());

    windows.WatchWindowChanges();
    windows.CreateWindow(Spec("Mine"));
    EXPECT_FALSE(windows.TakeChange());
    windows.ShowWindow(theirs, SW_HIDE);
    EXPECT_TRUE(windows.TakeChange());
    EXPECT_FALSE(windows.TakeChange());  // once per change
    windows.StopWatchingWindowChanges();
    windows.DestroyWindow(theirs);
    EXPECT_FALSE(windows.TakeChange());
}

}  // namespace
}  // namespace AolAutomation
