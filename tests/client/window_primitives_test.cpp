// The window primitives as the calls they make and what the window sees.

#include "client/window_primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client/backend.h"
#include "client/nth_child.h"
#include "client/text_buffer.h"
#include "client/tracing_window_system.h"
#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"
#include "support/expect_sequence.h"
#include "support/forwarding_window_system.h"

namespace AolAutomation {
namespace {

using Testing::SameSequence;

class PrimitivesTest : public ::testing::Test {
  protected:
    PrimitivesTest() : trace(desktop), guard(trace) {
        window = desktop.Windows().CreateWindow(Sim::Spec("Thing", "Caption"));
        trace.NameHandle(window, "w");
    }
    Sim::SimWindowSystem desktop;
    TracingWindowSystem trace;
    ScopedWindowSystem guard;
    WindowHandle window = 0;
};

TEST_F(PrimitivesTest, EachMakesExactlyItsCallsInOrder) {
    struct Case {
        const char* name;
        std::function<void(WindowHandle)> run;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"ShowWin", ShowWin, {"ShowWindow(w, 5) = 1"}},
        {"HideWin", HideWin, {"ShowWindow(w, 0) = 1"}},
        {"CloseWin", CloseWin, {"PostMessageA(w, WM_CLOSE, 0, 0) = 1"}},
        {"SetText",
         [](WindowHandle w) { SetText(w, u"new \u2039text\u203A"); },
         {"SendMessageA(w, WM_SETTEXT, 0, \"new \\x8Btext\\x9B\") = 1"}},
        {"PressSpace",
         PressSpace,
         {"SendMessageA(w, WM_KEYDOWN, 32, 0) = 0", "SendMessageA(w, WM_KEYUP, 32, 0) = 0"}},
        {"ClickWin",
         ClickWin,
         {"SendMessageA(w, WM_LBUTTONDOWN, 0, 0) = 0", "SendMessageA(w, WM_LBUTTONUP, 0, 0) = 0"}},
        {"PostClick",
         PostClick,
         {"PostMessageA(w, WM_LBUTTONDOWN, 0, 0) = 1", "PostMessageA(w, WM_LBUTTONUP, 0, 0) = 1"}},
        {"StayOnTop", StayOnTop, {"SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, 3) = 1"}},
        {"NotOnTop", NotOnTop, {"SetWindowPos(w, HWND_NOTOPMOST, 0, 0, 0, 0, 3) = 1"}},
        {"DragForm", DragForm, {"ReleaseCapture() = 1", "SendMessageA(w, WM_SYSCOMMAND, -4078, 0) = 0"}},
        {"GetText",
         [](WindowHandle w) { GetText(w); },
         {"SendMessageA(w, WM_GETTEXTLENGTH, 0, 0) = 10",
          "SendMessageA(w, WM_GETTEXT, 11, buffer[11]) = 10 \"new \\x8Btext\\x9B\""}},
        {"GetCaption",
         [](WindowHandle w) { GetCaption(w); },
         {"GetWindowTextLengthA(w) = 10", "GetWindowTextA(w, 11) = 10 \"new \\x8Btext\\x9B\""}},
    };
    for (const Case& c : cases) {
        trace.Clear();
        c.run(window);
        EXPECT_TRUE(SameSequence(c.calls, trace.Calls())) << c.name;
    }
}

TEST_F(PrimitivesTest, MessagesArriveDownFirstAndCloseOnlyWhenDelivered) {
    PressSpace(window);
    ClickWin(window);
    std::vector<std::uint32_t> seen;
    for (const auto& m : desktop.Windows().Received(window))
        seen.push_back(m.message);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{WM_KEYDOWN, WM_KEYUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));

    PostClick(window);
    EXPECT_EQ(desktop.Windows().Received(window).size(), seen.size())
        << "a posted click arrives only when delivered";
    desktop.DeliverPendingMessages();
    seen.clear();
    for (const auto& m : desktop.Windows().Received(window))
        seen.push_back(m.message);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{WM_KEYDOWN, WM_KEYUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                                WM_LBUTTONDOWN, WM_LBUTTONUP}));

    CloseWin(window);
    EXPECT_TRUE(desktop.Windows().IsWindow(window)) << "CloseWin returns before the window handled the close";
    desktop.DeliverPendingMessages();
    EXPECT_FALSE(desktop.Windows().IsWindow(window));
}

TEST_F(PrimitivesTest, TopmostAndBackAmongTheOthers) {
    const WindowHandle other = desktop.Windows().CreateWindow(Sim::Spec("Other"));
    ASSERT_EQ(desktop.Windows().Children(0).front(), other);
    StayOnTop(window);
    EXPECT_TRUE(desktop.Windows().IsTopmost(window));
    desktop.Windows().CreateWindow(Sim::Spec("Newer"));
    EXPECT_EQ(desktop.Windows().Children(0).front(), window) << "a topmost window stays above newer ones";
    NotOnTop(window);
    EXPECT_FALSE(desktop.Windows().IsTopmost(window));
}

TEST_F(PrimitivesTest, SetTextReplacesAndEmptiesTheText) {
    SetText(window, u"");
    EXPECT_EQ(GetText(window), u"");
    SetText(window, u"abc");
    EXPECT_EQ(GetText(window), u"abc");
    EXPECT_EQ(GetCaption(window), u"abc");
}

TEST_F(PrimitivesTest, ReadersOfWindowZeroGiveTheEmptyText) {
    EXPECT_EQ(GetText(0), u"");
    EXPECT_EQ(GetCaption(0), u"");
    EXPECT_EQ(GetListText(0), u"");
}

// A window whose answers lie about the text it holds.
WindowHandle Liar(Sim::SimWindowSystem& desktop, std::int32_t claimedLength, std::string copied) {
    const WindowHandle liar = desktop.Windows().CreateWindow(Sim::Spec("Liar"));
    desktop.Windows().SetWindowProc(
        liar, [=](Sim::SimWindowSystem&, WindowHandle, const Sim::Message& m) -> std::int32_t {
            if (m.message == WM_GETTEXTLENGTH || m.message == LB_GETTEXTLEN) return claimedLength;
            if (m.message == WM_GETTEXT || m.message == LB_GETTEXT) {
                const std::size_t n = std::min(copied.size(), m.buffer.size() - 1);
                std::copy_n(copied.begin(), n, m.buffer.begin());
                m.buffer[n] = '\0';
                return static_cast<std::int32_t>(n);
            }
            return 0;
        });
    return liar;
}

TEST_F(PrimitivesTest, ReadersBelieveLengthsOnlyWithinReason) {
    struct Case {
        std::int32_t claimed;
        std::string copied;
        std::u16string text;
    };
    const Case cases[] = {
        {5, "ab", std::u16string(u"ab\0\0\0", 5)},  // fewer copied: NULs remain at the end
        {2, "abcdef", u"ab"},                       // more held: only the reported length is read
        {-1, "abc", u""},                           // no entry
        {0x7FFFFFFF, "abc", u""},                   // a length no window has
    };
    for (const Case& c : cases) {
        const WindowHandle liar = Liar(desktop, c.claimed, c.copied);
        EXPECT_EQ(GetText(liar), c.text) << "claimed " << c.claimed;
        EXPECT_EQ(GetListText(liar), c.text) << "claimed " << c.claimed;
    }
}

// A window system whose every window claims one length for its text, caption and list entry, and fills
// any buffer it is given with 'x' up to the claim; it keeps the sizes of the buffers it was asked to fill.
class ClaimingWindowSystem final : public Testing::ForwardingWindowSystem {
  public:
    ClaimingWindowSystem(WindowSystem& inner, std::int32_t claimed)
        : ForwardingWindowSystem(inner), claimed_(claimed) {}
    std::vector<std::size_t> filled;

    std::int32_t GetWindowTextLengthA(WindowHandle) override { return claimed_; }
    std::int32_t GetWindowTextA(WindowHandle, std::span<char> buffer) override { return Fill(buffer); }
    std::int32_t SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) override {
        if (message == WM_GETTEXTLENGTH || message == LB_GETTEXTLEN) return claimed_;
        return ForwardingWindowSystem::SendMessageA(window, message, wParam, lParam);
    }
    std::int32_t SendMessageBufferA(WindowHandle, std::uint32_t, std::uint32_t,
                                    std::span<char> buffer) override {
        return Fill(buffer);
    }

  private:
    std::int32_t Fill(std::span<char> buffer) {
        filled.push_back(buffer.size());
        const std::string text(static_cast<std::size_t>(std::max(claimed_, 0)), 'x');
        return CopyToBuffer(text, buffer, buffer.size());
    }
    std::int32_t claimed_;
};

// One read believes a length up to its bound and reads it whole; past the bound it asks for no text at all,
// so a client telling 2^24 costs no buffer of that size. Captions and list entries have the lower bound, a
// window's text the higher.
TEST(TextBoundTest, EachReaderReadsUpToItsBoundAndAsksForNothingPastIt) {
    struct Case {
        const char* what;
        std::u16string (*read)(WindowHandle);
        std::int32_t most;
    };
    const Case cases[] = {
        {"GetCaption", GetCaption, kMostCaptionText},
        {"GetListText", GetListText, kMostCaptionText},
        {"GetText", GetText, kMostWindowText},
    };
    EXPECT_EQ(kMostCaptionText, 65536);
    EXPECT_EQ(kMostWindowText, 1 << 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::int32_t claimed : {c.most - 1, c.most, c.most + 1, std::int32_t{1} << 24}) {
            SCOPED_TRACE(claimed);
            Sim::SimWindowSystem desktop;
            ClaimingWindowSystem claiming(desktop, claimed);
            ScopedWindowSystem guard(claiming);
            const WindowHandle window = desktop.Windows().CreateWindow(Sim::Spec("Thing", "Caption"));

            const std::u16string text = c.read(window);

            const bool believed = claimed <= c.most;
            EXPECT_EQ(text, believed ? std::u16string(static_cast<std::size_t>(claimed), u'x') : u"");
            EXPECT_EQ(claiming.filled, believed
                                           ? std::vector<std::size_t>{static_cast<std::size_t>(claimed) + 1}
                                           : std::vector<std::size_t>{});
        }
    }
}

TEST(NthChildTest, FewerChildrenThanAskedGiveZeroNotAnEarlierChild) {
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard(desktop);
    const WindowHandle parent = desktop.Windows().CreateWindow(Sim::Spec("Parent"));
    const WindowHandle first = desktop.Windows().CreateWindow(Sim::Spec("_AOL_Icon", "", parent));
    desktop.Windows().CreateWindow(Sim::Spec("Other", "", parent));
    const WindowHandle second = desktop.Windows().CreateWindow(Sim::Spec("_AOL_ICON", "", parent));

    EXPECT_EQ(NthChild(parent, "_AOL_Icon", 1), first);
    EXPECT_EQ(NthChild(parent, "_AOL_Icon", 2), second);
    // A chain of three plain lookups would restart after the miss and give `first` again.
    EXPECT_EQ(NthChild(parent, "_AOL_Icon", 3), 0u);
    EXPECT_EQ(NthChild(parent, "_AOL_Icon", 4), 0u);
    EXPECT_EQ(NthChild(parent, "_AOL_Icon", 0), 0u);
    EXPECT_EQ(NthChild(0, "_AOL_Icon", 1), 0u);
    // One link of the chain: after no child there is none, rather than the first again.
    EXPECT_EQ(NextChild(parent, first, "_AOL_Icon"), second);
    EXPECT_EQ(NextChild(parent, second, "_AOL_Icon"), 0u);
    EXPECT_EQ(NextChild(parent, 0, "_AOL_Icon"), 0u);
}

}  // namespace
}  // namespace AolAutomation
