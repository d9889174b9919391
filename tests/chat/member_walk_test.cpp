// The member-list walk against a client whose answers lie: counts far beyond the list or below zero, a
// list that never runs out, and a walk left by an exception; the process handle is closed every time.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "automation/chat/member_list.h"
#include "client/backend.h"
#include "client/client_tree.h"
#include "client/win_constants.h"
#include "support/expect_sequence.h"
#include "support/memory_controls.h"
#include "support/sim_tier.h"

namespace AolAutomation {
namespace {

using FakeClient::Member;

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

class MemberWalkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tier().Model().ShowWelcome("Idler");
        room = tier().Model().OpenRoom("Lobby", {"Ann", "Idler", "Bob"});
        list = tier().Model().Chat().MemberList(room);
        for (std::uint32_t i = 0; i < 3; ++i)
            records.push_back(tier().Desktop().SendMessageA(list, LB_GETITEMDATA, i, 0));
    }
    // The list answers LB_GETCOUNT with `count`, and LB_GETITEMDATA with the real entries' values, or,
    // when `endless`, with them over and over for every index.
    void Lie(std::int32_t count, bool endless) {
        tier().Desktop().Windows().SetWindowProc(
            list,
            [this, count, endless](Sim::SimWindowSystem& desktop, WindowHandle w, const Sim::Message& m) {
                if (m.message == LB_GETCOUNT) return count;
                if (m.message == LB_GETITEMDATA) {
                    if (endless) return records[m.wParam % records.size()];
                    return m.wParam < records.size() ? records[m.wParam] : LB_ERR;
                }
                return desktop.Windows().DefaultWindowProc(w, m);
            });
    }
    std::size_t ItemValueQueries() {
        return Testing::CallsStartingWith(tier().Trace().Calls(),
                                          {"SendMessageA(" + Hex(list) + ", LB_GETITEMDATA"})
            .size();
    }
    static std::string Hex(std::uint32_t value) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%X", value);
        return text;
    }
    Testing::SimTier& tier() { return tier_; }

    Testing::SimTier tier_;
    WindowHandle room = 0;
    WindowHandle list = 0;
    std::vector<std::int32_t> records;
};

TEST_F(MemberWalkTest, ACountBeyondTheListEndsAtTheFirstEntryTheListDoesNotHave) {
    struct Case {
        std::int32_t count;
        std::vector<std::u16string> names;
        std::size_t queries;
    };
    for (const Case& c : {Case{kMost, {u"Ann", u"Idler", u"Bob"}, 4}, Case{4, {u"Ann", u"Idler", u"Bob"}, 4},
                          Case{2, {u"Ann", u"Idler"}, 2}, Case{kLeast, {}, 0}}) {
        SCOPED_TRACE(c.count);
        Lie(c.count, false);
        tier().Trace().Clear();

        Testing::MemoryList names;
        MemberNamesToList(names, true);
        TickMemberByName(u"nobody");

        EXPECT_EQ(names.Items(), c.names);
        EXPECT_EQ(ItemValueQueries(), 2 * c.queries);
        EXPECT_EQ(tier().Desktop().Memory().OpenProcessHandles(), 0u);
    }
}

TEST_F(MemberWalkTest, AListThatNeverRunsOutIsWalkedForTheCallsLookupsWhateverTheWaitLimit) {
    Lie(kMost, true);
    for (const double limit : {0.0, 60.0}) {
        SCOPED_TRACE(limit);
        SetWaitLimitSeconds(limit);
        tier().Trace().Clear();
        const double start = tier().Desktop().Clock().Now();

        Testing::MemoryList names;
        MemberNamesToList(names, false);

        // The entries and the walks for the user's name asked at each share the call's lookups: all of them
        // are made, and not one more.
        const std::size_t entries = ItemValueQueries();
        const std::size_t walkLookups =
            Testing::CallsStartingWith(tier().Trace().Calls(),
                                       {"FindWindowExA(" + Hex(MdiClientArea()) + ", "})
                .size();
        EXPECT_EQ(entries + walkLookups, static_cast<std::size_t>(kMostWalkSteps));
        EXPECT_GT(entries, static_cast<std::size_t>(kMostWalkSteps / 4));
        // Every entry read is added but the user's: here the lookups run out just as an entry's look-up of
        // the user's name ends, so the walk stops before the next entry.
        const std::u16string cycle[] = {u"Ann", u"Idler", u"Bob"};
        std::vector<std::u16string> expected;
        for (std::size_t i = 0; i < entries; ++i)
            if (cycle[i % 3] != u"Idler") expected.push_back(cycle[i % 3]);
        EXPECT_EQ(names.Items(), expected);
        EXPECT_TRUE(Testing::CallsStartingWith(tier().Trace().Calls(), {"WaitForMessage"}).empty());
        EXPECT_LT(tier().Desktop().Clock().Now() - start, 0.5)
            << "no wait, so only clock reads move the clock";
        EXPECT_EQ(tier().Desktop().Memory().OpenProcessHandles(), 0u);
    }
}

// The lookups of a wait are counted pass by pass: a member window the client opens only after passes that
// have made far more lookups in all than one call's budget is still found and ticked.
TEST_F(MemberWalkTest, AWaitLooksForAsLongAsItLastsWhateverItsPassesLookedAtInAll) {
    tier().Model().Chat().SetMemberWindowDelay(300);
    SetWaitLimitSeconds(400);
    tier().Trace().Clear();
    const double start = tier().Desktop().Clock().Now();

    TickMemberByIndex(0);

    const std::size_t walkLookups =
        Testing::CallsStartingWith(tier().Trace().Calls(), {"FindWindowExA(" + Hex(MdiClientArea()) + ", "})
            .size();
    EXPECT_GT(walkLookups, static_cast<std::size_t>(kMostWalkSteps));
    // Found: its check box was read and the window closed.
    const auto& calls = tier().Trace().Calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find("BM_GETCHECK") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find("WM_CLOSE") != std::string::npos;
    }));
    EXPECT_GT(tier().Desktop().Clock().Now() - start, 300);
    EXPECT_LT(tier().Desktop().Clock().Now() - start, 310);
}

TEST_F(MemberWalkTest, AnIndexIsComparedWithTheCountWithoutOverflowing) {
    struct Case {
        std::int32_t count;
        std::int32_t index;
        bool selected;
    };
    for (const Case& c :
         {Case{kLeast, 0, false}, Case{kLeast, kMost, false}, Case{kLeast + 1, 0, false}, Case{0, 0, false},
          Case{3, 2, true}, Case{kMost, kMost, false}, Case{kMost, kMost - 1, true}}) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.index));
        Lie(c.count, false);
        SetWaitLimitSeconds(0.5);
        tier().Trace().Clear();

        TickMemberByIndex(c.index);

        const auto selections = Testing::CallsStartingWith(tier().Trace().Calls(),
                                                           {"SendMessageA(" + Hex(list) + ", LB_SETCURSEL"});
        EXPECT_EQ(selections.size(), c.selected ? 1u : 0u);
        tier().Desktop().RunFor(2);
    }
}

TEST_F(MemberWalkTest, TheProcessHandleIsClosedWhenAnExceptionLeavesTheWalk) {
    struct Case {
        const char* what;
        bool fromDelivery;
    };
    struct Ended : std::runtime_error {
        Ended() : std::runtime_error("the program ended") {}
    };
    // A list of the program's own that cannot take the second name.
    class FullList final : public Testing::MemoryList {
      public:
        void AddItem(const std::u16string& text) override {
            if (ItemCount() == 1) throw Ended();
            MemoryList::AddItem(text);
        }
    };
    for (const Case& c :
         {Case{"an event run by a delivery inside the tick", true}, Case{"the caller's list box", false}}) {
        SCOPED_TRACE(c.what);
        // An event of the program, waiting in its queue, that ends the program when it runs.
        const WindowHandle program =
            tier().Desktop().Windows().CreateWindow(Sim::Spec("ThunderRT6FormDC", "Form1"));
        tier().Desktop().Windows().SetWindowProc(
            program, [](Sim::SimWindowSystem&, WindowHandle, const Sim::Message& m) -> std::int32_t {
                if (m.message == WM_TIMER) throw Ended();
                return 0;
            });

        if (c.fromDelivery) {
            tier().Desktop().PostMessageA(program, WM_TIMER, 1, 0);
            EXPECT_THROW(TickMemberByName(u"bob"), Ended);
            EXPECT_EQ(tier().Desktop().Windows().Received(program).size(), 1u)
                << "the event ran inside the tick";
        } else {
            FullList names;
            EXPECT_THROW(MemberNamesToList(names, true), Ended);
        }
        EXPECT_EQ(tier().Desktop().Memory().OpenProcessHandles(), 0u);
        tier().Desktop().Windows().DestroyWindow(program);
    }
}

}  // namespace
}  // namespace AolAutomation
