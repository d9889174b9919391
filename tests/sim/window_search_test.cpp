// The simulated desktop matches, orders and answers as the window system does.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

using Sim::Spec;

class SimWindowSystemTest : public ::testing::Test {
  protected:
    Sim::SimWindowSystem desktop;
};

TEST_F(SimWindowSystemTest, FindWindowMatchesWholeNamesIgnoringCaseTopmostFirst) {
    const WindowHandle older = desktop.Windows().CreateWindow(Spec("AOL Frame25", "America Online"));
    const WindowHandle newer = desktop.Windows().CreateWindow(Spec("AOL Frame25", "Other"));
    struct Case {
        MatchText className, caption;
        WindowHandle expected;
    };
    const Case cases[] = {
        {"AOL Frame25", std::nullopt, newer},  // no caption given matches any; newest is on top
        {"aol frame25", std::nullopt, newer},  // case ignored
        {"AOL Frame", std::nullopt, 0},        // whole names only
        {"AOL Frame25 ", std::nullopt, 0},
        {"AOL Frame25", "america online", older},
        {"AOL Frame25", "America", 0},
        {"AOL Frame25", "", 0},  // an empty caption is a caption to match
        {std::nullopt, "Other", newer},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktop.FindWindowA(c.className, c.caption), c.expected)
            << (c.className ? std::string(*c.className) : "none") << " / "
            << (c.caption ? std::string(*c.caption) : "none");
    }
}

TEST_F(SimWindowSystemTest, FindWindowExWalksDirectChildrenInOrderAfterTheGivenOne) {
    const WindowHandle parent = desktop.Windows().CreateWindow(Spec("Parent"));
    const WindowHandle a = desktop.Windows().CreateWindow(Spec("Icon", "", parent));
    const WindowHandle other = desktop.Windows().CreateWindow(Spec("Other", "", parent));
    const WindowHandle b = desktop.Windows().CreateWindow(Spec("ICON", "", parent));
    const WindowHandle grandchild = desktop.Windows().CreateWindow(Spec("Icon", "", other));
    (void)grandchild;

    EXPECT_EQ(desktop.FindWindowExA(parent, 0, "icon", std::nullopt), a);
    EXPECT_EQ(desktop.FindWindowExA(parent, a, "icon", std::nullopt), b);
    EXPECT_EQ(desktop.FindWindowExA(parent, b, "icon", std::nullopt), 0u) << "grandchildren are not searched";
    EXPECT_EQ(desktop.FindWindowExA(parent, 0, std::nullopt, std::nullopt), a);
    EXPECT_EQ(desktop.FindWindowExA(0, 0, "Parent", std::nullopt), 0u) << "nothing under a 0 parent";
    EXPECT_EQ(desktop.FindWindowExA(parent, 0x7777, "icon", std::nullopt), 0u)
        << "after a window not its child";
    desktop.Windows().BringToTop(b);
    EXPECT_EQ(desktop.FindWindowExA(parent, 0, "icon", std::nullopt), b) << "order follows the z-order";
}

TEST_F(SimWindowSystemTest, TextMessagesFollowTheBufferRules) {
    const WindowHandle w = desktop.Windows().CreateWindow(Spec("Edit", "hello"));
    char buffer[8];
    struct Case {
        std::uint32_t size;
        std::int32_t copied;
        std::string text;
    };
    for (const Case& c : {Case{8, 5, "hello"}, Case{6, 5, "hello"}, Case{5, 4, "hell"}, Case{1, 0, ""}}) {
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        EXPECT_EQ(desktop.SendMessageBufferA(w, WM_GETTEXT, c.size, std::span<char>(buffer, c.size)),
                  c.copied);
        EXPECT_EQ(std::string(buffer), c.text) << "size " << c.size;
    }
    EXPECT_EQ(desktop.SendMessageA(w, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_EQ(desktop.GetWindowTextA(w, std::span<char>(buffer, 3)), 2);
    EXPECT_EQ(std::string(buffer), "he");
    EXPECT_EQ(desktop.SendMessageTextA(w, WM_SETTEXT, 0, "\x8B\xFF"), 1);
    EXPECT_EQ(desktop.GetWindowTextLengthA(w), 2);
}

TEST_F(SimWindowSystemTest, SentMessagesAreHandledAtOncePostedOnesAtDelivery) {
    const WindowHandle w = desktop.Windows().CreateWindow(Spec("Probe"));
    std::vector<std::uint32_t> handled;
    desktop.Windows().SetWindowProc(
        w, [&](Sim::SimWindowSystem& d, WindowHandle self, const Sim::Message& m) {
            handled.push_back(m.message);
            if (m.message == WM_USER) d.PostMessageA(self, WM_USER + 2, 0, 0);  // waits for the next delivery
            return static_cast<std::int32_t>(m.wParam);
        });

    EXPECT_EQ(desktop.SendMessageA(w, WM_USER + 1, 42, 0), 42);
    EXPECT_TRUE(desktop.PostMessageA(w, WM_USER, 0, 0));
    EXPECT_EQ(handled, std::vector<std::uint32_t>{WM_USER + 1});

    desktop.DeliverPendingMessages();
    EXPECT_EQ(handled, (std::vector<std::uint32_t>{WM_USER + 1, WM_USER}));
    desktop.DeliverPendingMessages();
    EXPECT_EQ(handled, (std::vector<std::uint32_t>{WM_USER + 1, WM_USER, WM_USER + 2}));

    EXPECT_EQ(desktop.SendMessageA(0, WM_USER, 7, 0), 0) << "a message to 0 is dropped";
    EXPECT_FALSE(desktop.PostMessageA(0, WM_USER, 7, 0));
    desktop.Windows().DestroyWindow(w);
    EXPECT_EQ(desktop.SendMessageA(w, WM_USER, 7, 0), 0) << "a gone window answers nothing";
}

TEST_F(SimWindowSystemTest, TasksRunExactlyWhenDueOnTheVirtualClock) {
    desktop.Clock().SetClock(100.0);
    std::vector<double> ranAt;
    desktop.Clock().ScheduleAfter(50.0, [&] { ranAt.push_back(desktop.Clock().Now()); });
    desktop.Clock().ScheduleAfter(0.015, [&] { ranAt.push_back(desktop.Clock().Now()); });
    desktop.DeliverPendingMessages();
    desktop.DeliverPendingMessages();
    desktop.RunFor(60.0);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_DOUBLE_EQ(ranAt[0], 100.015);
    EXPECT_DOUBLE_EQ(ranAt[1], 150.0);
    EXPECT_DOUBLE_EQ(desktop.Clock().Now(), 160.015);
}

TEST_F(SimWindowSystemTest, ProcessMemoryReadsMappedBytesOnlyAndLeavesTheBufferOnFailure) {
    desktop.Windows().CreateWindow(Spec("AOL Frame25", "America Online", 0, Sim::kClientProcess));
    const std::uint32_t address = desktop.Memory().AllocateMemory(Sim::kClientProcess, {1, 2, 3, 4, 5, 6});
    const ProcessHandle process = desktop.OpenProcess(MEMBER_READ_ACCESS, false, Sim::kClientProcess);
    ASSERT_NE(process, 0u);
    std::uint8_t buffer[4] = {9, 9, 9, 9};
    std::uint32_t read = 0;
    EXPECT_TRUE(desktop.ReadProcessMemory(process, address + 2, buffer, &read));
    EXPECT_EQ(read, 4u);
    EXPECT_EQ(buffer[0], 3);
    std::uint8_t untouched[4] = {9, 9, 9, 9};
    EXPECT_FALSE(desktop.ReadProcessMemory(process, address + 4, untouched, &read)) << "runs off the region";
    EXPECT_FALSE(desktop.ReadProcessMemory(process, 0, untouched, &read));
    EXPECT_EQ(untouched[0], 9);
    EXPECT_TRUE(desktop.CloseHandle(process));
    EXPECT_FALSE(desktop.ReadProcessMemory(process, address, buffer, &read))
        << "a closed handle reads nothing";
    desktop.Memory().SetProcessOpenable(Sim::kClientProcess, false);
    EXPECT_EQ(desktop.OpenProcess(MEMBER_READ_ACCESS, false, Sim::kClientProcess), 0u);
}

TEST_F(SimWindowSystemTest, AReadMaySpanNeighbouringRegionsButNoGap) {
    desktop.Windows().CreateWindow(Spec("AOL Frame25", "America Online", 0, Sim::kClientProcess));
    desktop.Windows().CreateWindow(Spec("ThunderRT6FormDC", "Form1"));
    desktop.Memory().MapMemory(Sim::kClientProcess, 0x1000, {1, 2, 3, 4});
    desktop.Memory().MapMemory(Sim::kClientProcess, 0x1004, {5, 6, 7, 8});
    desktop.Memory().MapMemory(Sim::kClientProcess, 0x100A, {9, 10});
    // Mapped over the end of the first region and the start of the second: it takes their place there.
    desktop.Memory().MapMemory(Sim::kClientProcess, 0x1003, {0xD3, 0xD4});
    desktop.Memory().MapMemory(Sim::kProgramProcess, 0x1008, {0xEE, 0xEE});
    const ProcessHandle process = desktop.OpenProcess(MEMBER_READ_ACCESS, false, Sim::kClientProcess);
    struct Case {
        std::uint32_t address;
        std::size_t size;
        std::vector<std::uint8_t> expected;  // empty: refused
    };
    const Case cases[] = {
        {0x1000, 8, {1, 2, 3, 0xD3, 0xD4, 6, 7, 8}},
        {0x1002, 4, {3, 0xD3, 0xD4, 6}},
        {0x1004, 1, {0xD4}},
        {0x100A, 2, {9, 10}},
        {0x1006, 4, {}},  // 0x1008 is not mapped in this process
        {0x1007, 4, {}},
        {0x0FFF, 2, {}},
        {0x100B, 2, {}},
        {0xFFFFFFFF, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        std::vector<std::uint8_t> buffer(c.size, 0x99);
        std::uint32_t read = 7;
        const bool ok = desktop.ReadProcessMemory(process, c.address, buffer, &read);
        EXPECT_EQ(ok, !c.expected.empty());
        EXPECT_EQ(buffer, c.expected.empty() ? std::vector<std::uint8_t>(c.size, 0x99) : c.expected);
        EXPECT_EQ(read, ok ? c.size : 0u);
    }
}

TEST_F(SimWindowSystemTest, OnlyAProcessThatOwnsAWindowCanBeOpened) {
    EXPECT_EQ(desktop.OpenProcess(MEMBER_READ_ACCESS, false, Sim::kClientProcess), 0u) << "no window yet";
    const WindowHandle frame =
        desktop.Windows().CreateWindow(Spec("AOL Frame25", "America Online", 0, Sim::kClientProcess));
    const WindowHandle child =
        desktop.Windows().CreateWindow(Spec("MDIClient", "", frame, Sim::kClientProcess));
    EXPECT_EQ(desktop.OpenProcess(MEMBER_READ_ACCESS, false, Sim::kProgramProcess), 0u) << "another process";
    const ProcessHandle process = desktop.OpenProcess(MEMBER_READ_ACCESS, false, Sim::kClientProcess);
    EXPECT_NE(process, 0u);
    EXPECT_TRUE(desktop.CloseHandle(process));
    desktop.Windows().DestroyWindow(frame);
    EXPECT_FALSE(desktop.Windows().IsWindow(child));
    EXPECT_EQ(desktop.OpenProcess(MEMBER_READ_ACCESS, false, Sim::kClientProcess), 0u)
        << "its windows are gone";
    EXPECT_EQ(desktop.OpenProcess(MEMBER_READ_ACCESS, false, 0), 0u);
}

TEST_F(SimWindowSystemTest, ATextSentEndsAtItsFirstNul) {
    const WindowHandle box = desktop.Windows().CreateWindow(Spec("Edit", "old"));
    struct Case {
        std::string sent;
        std::string kept;
    };
    const Case cases[] = {
        {std::string("ab\0cd", 5), "ab"},
        {std::string("\0abc", 4), ""},
        {std::string("abc\0", 4), "abc"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        desktop.SendMessageTextA(box, WM_SETTEXT, 0, c.sent);
        EXPECT_EQ(desktop.Windows().WindowText(box), c.kept);
        EXPECT_EQ(desktop.GetWindowTextLengthA(box), static_cast<std::int32_t>(c.kept.size()));
        EXPECT_EQ(desktop.Windows().Received(box).back().text, c.kept) << "what the window procedure saw";
    }
}

TEST_F(SimWindowSystemTest, TheChildAfterAGivenOneFollowsEveryChangeOfOrder) {
    const WindowHandle parent = desktop.Windows().CreateWindow(Spec("MDIClient"));
    const WindowHandle stranger = desktop.Windows().CreateWindow(Spec("AOL Child"));
    std::vector<WindowHandle> made;
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (int step = 0; step < 300; ++step) {
        const std::uint32_t what = made.empty() ? 0 : next(5);
        if (what <= 1) {
            made.push_back(
                desktop.Windows().CreateWindow(Spec(next(2) == 0 ? "AOL Child" : "Other", "", parent)));
        } else {
            const WindowHandle w = made[next(static_cast<std::uint32_t>(made.size()))];
            if (what == 2) desktop.Windows().BringToTop(w);
            if (what == 3) desktop.SetWindowPos(w, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            if (what == 4) {
                desktop.Windows().DestroyWindow(w);
                made.erase(std::find(made.begin(), made.end(), w));
            }
        }
        // Every child, and every "AOL Child", found after each of its siblings as the order stands now.
        const std::vector<WindowHandle> order = desktop.Windows().Children(parent);
        ASSERT_EQ(order.size(), made.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            const WindowHandle expected = i + 1 < order.size() ? order[i + 1] : 0;
            ASSERT_EQ(desktop.FindWindowExA(parent, order[i], std::nullopt, std::nullopt), expected) << step;
            WindowHandle nextChild = 0;
            for (std::size_t j = i + 1; j < order.size() && nextChild == 0; ++j) {
                if (desktop.Windows().ClassName(order[j]) == "AOL Child") nextChild = order[j];
            }
            ASSERT_EQ(desktop.FindWindowExA(parent, order[i], "AOL Child", std::nullopt), nextChild) << step;
        }
        EXPECT_EQ(desktop.FindWindowExA(parent, stranger, std::nullopt, std::nullopt), 0u) << "not a child";
    }
}

TEST_F(SimWindowSystemTest, MenusAnswerAsTheWindowSystemDoes) {
    const WindowHandle frame = desktop.Windows().CreateWindow(Spec("Frame"));
    const MenuHandle bar = desktop.Menus().CreateMenu();
    const MenuHandle file = desktop.Menus().CreateMenu();
    desktop.Menus().AppendMenuItem(file, "&Open\tCtrl+O", 101);
    desktop.Menus().AppendSubMenu(bar, "&File", file);
    desktop.Menus().AppendMenuItem(bar, "&Help", 200);
    desktop.Windows().SetMenu(frame, bar);

    EXPECT_EQ(desktop.GetMenu(frame), bar);
    EXPECT_EQ(desktop.GetMenuItemCount(bar), 2);
    EXPECT_EQ(desktop.GetSubMenu(bar, 0), file);
    EXPECT_EQ(desktop.GetSubMenu(bar, 1), 0u);
    EXPECT_EQ(desktop.GetMenuItemCount(desktop.GetSubMenu(bar, 1)), -1);
    EXPECT_EQ(desktop.GetMenuItemID(file, 0), 101u);
    EXPECT_EQ(desktop.GetMenuItemID(bar, 0), 0xFFFFFFFFu) << "an item that opens a menu";
    EXPECT_EQ(desktop.GetMenuItemID(file, 5), 0xFFFFFFFFu);
    char buffer[8];
    EXPECT_EQ(desktop.GetMenuStringA(bar, 101, buffer, 1), 7) << "by command, found in the menu below";
    EXPECT_EQ(std::string(buffer), "&Open\tC");
}

TEST_F(SimWindowSystemTest, TheCursorIsPinnedToTheScreen) {
    desktop.Screen().SetScreenSize(800, 600);
    desktop.SetCursorPos(800 * 15, 600 * 15);
    EXPECT_EQ(desktop.Screen().Cursor(), (Point{799, 599}));
    desktop.SetCursorPos(-5, 10);
    EXPECT_EQ(desktop.Screen().Cursor(), (Point{0, 10}));
}

}  // namespace
}  // namespace AolAutomation
