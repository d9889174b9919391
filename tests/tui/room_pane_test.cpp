// The room pane over a bounded scrollback: the newest rows at the bottom, scrolling back stops at the
// oldest line kept, and the room's own lines are taken into the scrollback once each.

#include "platform/tui/room_pane.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "apps/aolidle/client_room_picture.h"
#include "client/backend.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolIdle::Tui {
namespace {

using AolAutomation::WindowHandle;

// The transcript's rows as drawn, trailing blanks dropped.
std::vector<std::string> Rows(const Screen& screen, const CellRect& area) {
    std::vector<std::string> rows;
    for (int y = area.y; y < area.Bottom(); ++y) {
        std::u32string row;
        for (int x = area.x; x < area.Right(); ++x)
            row += screen.At(x, y).ch;
        row.erase(row.find_last_not_of(U' ') + 1);
        rows.push_back(Utf8Of(row));
    }
    return rows;
}

class RoomPaneTest : public ::testing::Test {
  protected:
    // A pane 30 wide (no member list) whose transcript has 3 rows.
    std::vector<std::string> Draw(RoomPicture& picture, int& scrollBack) {
        Screen screen(30, 7);
        const CellRect transcript = DrawRoom(screen, CellRect{0, 0, 30, 7}, picture, scrollBack);
        EXPECT_EQ(transcript.height, 3);
        return Rows(screen, transcript);
    }
    void Say(int n) {
        for (int i = 1; i <= n; ++i)
            client.MemberSays(room, "Ann", "line " + std::to_string(i));
    }

    AolAutomation::Sim::SimWindowSystem desktop;
    AolAutomation::ScopedWindowSystem guard{desktop};
    AolAutomation::FakeClient::SimClientHost host{desktop};
    AolAutomation::FakeClient::ClientModel client{host};
    WindowHandle room = client.OpenRoom("Town Square", {"Ann"});
};

TEST_F(RoomPaneTest, ScrollingBackStopsAtTheOldestLineTheScrollbackKeeps) {
    ClientRoomPicture picture(client, room, 5);
    Say(8);
    struct Case {
        int scrollBack;
        std::vector<std::string> rows;
        int kept;
    };
    const Case cases[] = {
        {0, {"Ann: line 6", "Ann: line 7", "Ann: line 8"}, 0},
        {1, {"Ann: line 5", "Ann: line 6", "Ann: line 7"}, 1},
        // Five lines kept (the greeting and lines 1 to 3 are gone): two rows back is as far as it goes.
        {2, {"Ann: line 4", "Ann: line 5", "Ann: line 6"}, 2},
        {40, {"Ann: line 4", "Ann: line 5", "Ann: line 6"}, 2},
        {-3, {"Ann: line 6", "Ann: line 7", "Ann: line 8"}, 0},
    };
    for (const Case& c : cases) {
        int scrollBack = c.scrollBack;
        std::vector<std::string> rows = Draw(picture, scrollBack);
        if (c.kept > 0) {
            // The last row carries the count of rows below it.
            EXPECT_NE(rows.back().find("\u25BC " + std::to_string(c.kept) + " more"), std::string::npos);
            rows.back() = rows.back().substr(0, rows.back().find("  "));
        }
        EXPECT_EQ(rows, c.rows) << "scrolled back " << c.scrollBack;
        EXPECT_EQ(scrollBack, c.kept) << "scrolled back " << c.scrollBack;
    }
}

TEST_F(RoomPaneTest, LinesArriveInOrderAcrossLooksAndAWrappedLineFillsRowsFromTheBottom) {
    ClientRoomPicture picture(client, room, 100);
    int scrollBack = 0;
    EXPECT_EQ(Draw(picture, scrollBack),
              (std::vector<std::string>{"OnlineHost: *** You are in \"", "            Town Square\". **",
                                        "            *"}));
    Say(2);
    EXPECT_EQ(Draw(picture, scrollBack)[2], "Ann: line 2");
    client.MemberSays(room, "Bob", "one two three four five six seven");
    Say(1);
    EXPECT_EQ(Draw(picture, scrollBack),
              (std::vector<std::string>{"Bob: one two three four five", "      six seven", "Ann: line 1"}));
    ASSERT_EQ(picture.Lines().Size(), 5u);
    EXPECT_EQ(picture.Lines().FromNewest(4).speaker, u"OnlineHost");
    EXPECT_EQ(picture.Lines().FromNewest(0), (RoomLinePicture{u"Ann", u"line 1"}));
}

TEST(Scrollback, KeepsTheNewestLinesUpToItsCapacity) {
    Scrollback lines(3);
    for (int i = 1; i <= 5; ++i)
        lines.Add({u"", std::u16string(1, static_cast<char16_t>(u'0' + i))});
    ASSERT_EQ(lines.Size(), 3u);
    EXPECT_EQ(lines.FromNewest(0).text, u"5");
    EXPECT_EQ(lines.FromNewest(2).text, u"3");
}

TEST(ChangedRows, OnlyTheRowsWhoseCellsDifferAndEveryRowAfterAResize) {
    Screen before(10, 4);
    before.Write(0, 1, u"count 1", Style{});
    struct Case {
        const char* what;
        int width, height;
        void (*change)(Screen&);
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"the same", 10, 4, [](Screen& s) { s.Write(0, 1, u"count 1", Style{}); }, {}},
        {"a character", 10, 4, [](Screen& s) { s.Write(0, 1, u"count 2", Style{}); }, {1}},
        {"a colour only",
         10,
         4,
         [](Screen& s) {
             s.Write(0, 1, u"count 1", Style{});
             s.Put(9, 3, U' ', Style{.background = Colour::Cyan});
         },
         {3}},
        {"the last cell",
         10,
         4,
         [](Screen& s) {
             s.Write(0, 1, u"count 1", Style{});
             s.Put(9, 0, U'x', Style{});
         },
         {0}},
        {"a resize", 10, 3, [](Screen& s) { s.Write(0, 1, u"count 1", Style{}); }, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        Screen after(c.width, c.height);
        c.change(after);
        EXPECT_EQ(ChangedRows(before, after), c.rows) << c.what;
    }
}

TEST(ChangedRuns, OnlyTheCellsThatDifferAsRunsAndEveryRowWholeAfterAResize) {
    Screen before(10, 3);
    before.Write(0, 1, u"next 49 s", Style{});
    struct Case {
        const char* what;
        int width, height;
        void (*change)(Screen&);
        std::vector<CellRun> runs;
    };
    const Case cases[] = {
        {"the same", 10, 3, [](Screen&) {}, {}},
        {"one digit", 10, 3, [](Screen& s) { s.Put(6, 1, U'8', Style{}); }, {{6, 1, 1}}},
        {"a colour only",
         10,
         3,
         [](Screen& s) { s.Put(3, 1, U't', Style{.background = Colour::Cyan}); },
         {{3, 1, 1}}},
        {"two runs on a row, one at its end",
         10,
         3,
         [](Screen& s) {
             s.Write(0, 1, u"NE", Style{});
             s.Write(8, 1, u"xy", Style{});
         },
         {{0, 1, 2}, {8, 1, 2}}},
        {"rows apart, top to bottom",
         10,
         3,
         [](Screen& s) {
             s.Put(9, 2, U'x', Style{});
             s.Put(0, 0, U'x', Style{});
         },
         {{0, 0, 1}, {9, 2, 1}}},
        {"a resize", 8, 2, [](Screen&) {}, {{0, 0, 8}, {0, 1, 8}}},
    };
    for (const Case& c : cases) {
        Screen after(c.width, c.height);
        after.Write(0, 1, u"next 49 s", Style{});
        c.change(after);
        EXPECT_EQ(ChangedRuns(before, after), c.runs) << c.what;
    }
}

TEST(ScreenFill, StaysInsideTheScreenAndTheClip) {
    struct Case {
        const char* what;
        CellRect area;
        std::optional<CellRect> clip;
        std::string text;
    };
    const Case cases[] = {
        {"inside", {1, 1, 2, 1}, std::nullopt, "\n xx\n"},
        {"over every edge", {-2, -1, 9, 9}, std::nullopt, "xxxx\nxxxx\nxxxx"},
        {"cut by the clip", {0, 0, 4, 3}, CellRect{2, 1, 5, 1}, "\n  xx\n"},
        {"outside the clip", {0, 0, 2, 3}, CellRect{2, 1, 5, 1}, "\n\n"},
        {"empty", {1, 1, 0, 2}, std::nullopt, "\n\n"},
    };
    for (const Case& c : cases) {
        Screen screen(4, 3);
        screen.SetClip(c.clip);
        screen.Fill(c.area, Style{}, U'x');
        EXPECT_EQ(screen.Text(), c.text) << c.what;
    }
}

}  // namespace
}  // namespace AolIdle::Tui
