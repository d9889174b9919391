// A room's fixed block of lines: it wraps, keeps to its bytes, and reads across the wrap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakeclient/model/chat_model.h"
#include "fakeclient/model/room_ring.h"

namespace AolAutomation::FakeClient {
namespace {

TEST(RoomRingTest, KeepsTheLatestLinesWithinItsSlotsAndBytes) {
    struct Case {
        const char* what;
        std::size_t lines;
        std::size_t bytes;
        std::vector<RoomLine> pushed;
        std::size_t first;  // read from, counting every line pushed
        std::vector<RoomLine> expected;
        std::size_t dropped;
    };
    const Case cases[] = {
        {"fewer than it holds", 4, 64, {{"A", "one"}, {"B", "two"}}, 0, {{"A", "one"}, {"B", "two"}}, 0},
        {"slots full: the oldest drop",
         3,
         64,
         {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}},
         0,
         {{"C", "3"}, {"D", "4"}, {"E", "5"}},
         2},
        {"read from a line past the wrap",
         3,
         64,
         {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}},
         3,
         {{"D", "4"}, {"E", "5"}},
         2},
        {"read from a dropped line: the oldest kept on",
         3,
         64,
         {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}},
         1,
         {{"C", "3"}, {"D", "4"}, {"E", "5"}},
         2},
        {"read from past the end", 3, 64, {{"A", "1"}, {"B", "2"}}, 5, {}, 0},
        // 10 bytes: "Aaaaa" and "Bbbbb" fill them; "Cc" needs the first one's room.
        {"bytes full: the oldest drop though slots are free",
         8,
         10,
         {{"A", "aaaa"}, {"B", "bbbb"}, {"C", "c"}},
         0,
         {{"B", "bbbb"}, {"C", "c"}},
         1},
        // The third line starts 2 bytes before the end of the 10 and goes on at their start.
        {"a line's bytes across the end of the block",
         8,
         10,
         {{"A", "aaa"}, {"B", "bbb"}, {"Cx", "ccccc"}},
         0,
         {{"Cx", "ccccc"}},
         2},
        {"text across the end, speaker before it",
         8,
         10,
         {{"A", "aaaaaaa"}, {"B", "bb"}, {"", "dddd"}},
         0,
         {{"B", "bb"}, {"", "dddd"}},
         1},
        {"a line longer than the bytes keeps its first ones",
         8,
         10,
         {{"A", "a"}, {"Sp", "0123456789"}},
         0,
         {{"Sp", "01234567"}},
         1},
        {"a speaker longer than the bytes keeps its first ones, no text",
         8,
         4,
         {{"Speaker", "text"}},
         0,
         {{"Spea", ""}},
         0},
        {"empty lines take a slot and no bytes",
         2,
         4,
         {{"", ""}, {"", ""}, {"A", "bcd"}},
         0,
         {{"", ""}, {"A", "bcd"}},
         1},
    };
    for (const Case& c : cases) {
        RoomRing ring(c.lines, c.bytes);
        for (const RoomLine& line : c.pushed)
            ring.Push(line.speaker, line.text);
        EXPECT_EQ(ring.From(c.first), c.expected) << c.what;
        EXPECT_EQ(ring.Dropped(), c.dropped) << c.what;
        EXPECT_EQ(ring.Count(), c.pushed.size()) << c.what;
        const RoomLine latest = c.expected.empty() ? ring.From(0).back() : c.expected.back();
        EXPECT_EQ(ring.Latest(), latest) << c.what;
    }
}

TEST(RoomRingTest, WrapsManyTimesOverWithEveryLineWhole) {
    // Lines of varied sizes round a block whose size none of them divides, so the bytes' wrap falls in
    // speakers, in texts and between them.
    RoomRing ring(5, 37);
    std::vector<RoomLine> said;
    for (std::size_t i = 0; i < 200; ++i) {
        said.push_back({std::string(i % 3, static_cast<char>('a' + i % 26)), std::to_string(i * 7919)});
        ring.Push(said.back().speaker, said.back().text);
        const std::vector<RoomLine> kept = ring.From(0);
        ASSERT_FALSE(kept.empty());
        ASSERT_LE(kept.size(), 5u);
        ASSERT_EQ(ring.Dropped() + kept.size(), said.size());
        ASSERT_EQ(kept,
                  std::vector<RoomLine>(said.end() - static_cast<std::ptrdiff_t>(kept.size()), said.end()))
            << "after line " << i;
        std::string joined;
        for (const RoomLine& line : kept)
            joined += (joined.empty() ? "" : "|") + line.text;
        ASSERT_EQ(ring.Texts("|"), joined);
    }
}

TEST(RoomRingTest, ARoomLineLongerThanTheRoomsBytesKeepsItsStart) {
    RoomRing ring(ChatModel::kRoomLinesKept, ChatModel::kRoomBytesKept);
    ring.Push("Ann", "hi");
    std::string longLine(ChatModel::kRoomBytesKept + 100, 'x');
    longLine[0] = 'S';
    ring.Push("Bob", longLine);
    const std::vector<RoomLine> kept = ring.From(0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ring.Dropped(), 1u);
    EXPECT_EQ(kept[0].speaker, "Bob");
    EXPECT_EQ(kept[0].text, longLine.substr(0, ChatModel::kRoomBytesKept - 3));
}

}  // namespace
}  // namespace AolAutomation::FakeClient
