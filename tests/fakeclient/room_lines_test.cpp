// The room as its members see it: who said each line, who is there, and members who talk now and then.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "client/backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/room_chatter.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"
#include "support/memory_controls.h"

namespace AolAutomation::FakeClient {
namespace {

class RoomLinesTest : public ::testing::Test {
  protected:
    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard{desktop};
    SimClientHost host{desktop};
    ClientModel client{host};
};

TEST_F(RoomLinesTest, LinesCarryTheirSpeakerWhileTheTranscriptStaysTheBytesSent) {
    client.ShowWelcome("Idler");
    const WindowHandle room = client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    std::vector<RoomLine> heard;
    client.Chat().SetRoomLineListener([&](WindowHandle where, const RoomLine& line) {
        EXPECT_EQ(where, room);
        heard.push_back(line);
    });

    ChatSend(u"<b>hello</b>");
    client.MemberSays(room, "Ann", "hi Idler");
    client.Chat().MemberSays(room, "unsigned line");

    const std::vector<RoomLine> expected = {
        {"Idler", "<b>hello</b>"}, {"Ann", "hi Idler"}, {"", "unsigned line"}};
    EXPECT_EQ(client.Chat().RoomLinesFrom(room), expected);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(client.Transcript(room),
              (std::vector<std::string>{"<b>hello</b>", "hi Idler", "unsigned line"}));
    EXPECT_EQ(client.Chat().RoomName(room), "Town Square");
    EXPECT_EQ(client.Chat().Members(room), (std::vector<std::string>{"Idler", "Ann", "Bob"}));
}

TEST_F(RoomLinesTest, NoRoomGivesNothing) {
    const WindowHandle other = client.OpenChild("Not a room", {"RICHCNTL"});
    EXPECT_EQ(client.Chat().RoomName(other), "");
    EXPECT_TRUE(client.Chat().Members(other).empty());
    EXPECT_TRUE(client.Chat().RoomLinesFrom(other).empty());
    client.MemberSays(other, "Ann", "lost");  // no room there: dropped
    EXPECT_TRUE(client.Chat().RoomLinesFrom(other).empty());
}

TEST_F(RoomLinesTest, ARoomKeepsWhatItsPaneShowsAndStillCountsEveryLine) {
    const WindowHandle room = client.OpenRoom("Town Square", {"Idler", "Ann"});
    constexpr std::size_t kKept = ChatModel::kRoomLinesKept;
    const std::size_t said = kKept + 5;
    for (std::size_t i = 0; i < said; ++i)
        client.Chat().MemberSays(room, "Ann", std::to_string(i));
    EXPECT_EQ(client.Chat().RoomLineCount(room), said);
    struct Case {
        std::size_t first;
        std::size_t expectedSize;
        std::string expectedFirst;
    };
    const Case cases[] = {
        {0, kKept, "5"},  // from before the oldest kept: the oldest kept on
        {5, kKept, "5"},  // exactly the oldest kept
        {said - 2, 2, std::to_string(said - 2)},
        {said, 0, ""},  // nothing new
        {said + 3, 0, ""},
    };
    for (const Case& c : cases) {
        const std::vector<RoomLine> lines = client.Chat().RoomLinesFrom(room, c.first);
        ASSERT_EQ(lines.size(), c.expectedSize) << "from " << c.first;
        if (!lines.empty()) {
            EXPECT_EQ(lines.front().text, c.expectedFirst) << "from " << c.first;
            EXPECT_EQ(lines.back().text, std::to_string(said - 1)) << "from " << c.first;
        }
    }
    const std::vector<std::string> transcript = client.Transcript(room);
    ASSERT_EQ(transcript.size(), kKept);
    EXPECT_EQ(transcript.front(), "5");
}

TEST_F(RoomLinesTest, AMemberWhoEntersIsListedLastWithARecordTheLibraryReads) {
    client.ShowWelcome("Idler");
    const WindowHandle room = client.OpenRoom("Town Square", {"Idler", "Ann"});
    client.Chat().MemberEnters(room, Member("Cy"));
    client.Chat().MemberEnters(room, Member("Dee", MemberRecord::RecordUnreadable));
    client.Chat().MemberEnters(client.OpenChild("Not a room", {"RICHCNTL"}), Member("Lost"));

    EXPECT_EQ(client.Chat().Members(room), (std::vector<std::string>{"Idler", "Ann", "Cy", "Dee"}));
    Testing::MemoryList names;
    MemberNamesToList(names, false);
    // Dee's record cannot be read: the empty name, in her place.
    EXPECT_EQ(names.Items(), (std::vector<std::u16string>{u"Ann", u"Cy", u""}));
}

TEST_F(RoomLinesTest, ChatterComesFromTheSpeakersAtGapsWithinTheRange) {
    const WindowHandle room = client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    std::vector<double> when;
    client.Chat().SetRoomLineListener(
        [&](WindowHandle, const RoomLine&) { when.push_back(desktop.Clock().Now()); });
    const double start = desktop.Clock().Now();
    std::vector<std::string> speakersSeen;
    {
        RoomChatter chatter(client, host, room, {"Ann", "Bob"},
                            {.minGapSeconds = 20, .maxGapSeconds = 40, .seed = 7});
        desktop.RunFor(600);
        EXPECT_TRUE(when.empty()) << "nothing is said before Start";
        chatter.Start();
        desktop.RunFor(1000);
    }
    const std::size_t said = when.size();
    // 1000 s at gaps of 20 to 40 s.
    EXPECT_GE(said, 25u);
    EXPECT_LE(said, 50u);
    double previous = start + 600;
    for (double t : when) {
        EXPECT_GE(t - previous, 20 - 0.02);
        EXPECT_LE(t - previous, 40 + 0.02);
        previous = t;
    }
    const auto remarks = Remarks();
    for (const RoomLine& line : client.Chat().RoomLinesFrom(room)) {
        EXPECT_TRUE(line.speaker == "Ann" || line.speaker == "Bob") << line.speaker;
        EXPECT_NE(std::find(remarks.begin(), remarks.end(), line.text), remarks.end()) << line.text;
        speakersSeen.push_back(line.speaker);
    }
    EXPECT_NE(std::count(speakersSeen.begin(), speakersSeen.end(), "Ann"), 0);
    EXPECT_NE(std::count(speakersSeen.begin(), speakersSeen.end(), "Bob"), 0);

    // The chatter is gone: the remark it had scheduled never comes.
    desktop.RunFor(200);
    EXPECT_EQ(when.size(), said);
}

TEST_F(RoomLinesTest, AFirstGapBringsTheFirstRemarkThenTheRangeResumes) {
    const WindowHandle room = client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
    std::vector<double> when;
    client.Chat().SetRoomLineListener(
        [&](WindowHandle, const RoomLine&) { when.push_back(desktop.Clock().Now()); });
    RoomChatter chatter(client, host, room, {"Ann", "Bob"},
                        {.minGapSeconds = 20, .maxGapSeconds = 40, .seed = 7, .firstGapSeconds = 2});
    const double start = desktop.Clock().Now();
    chatter.Start();
    desktop.RunFor(1.9);
    EXPECT_TRUE(when.empty()) << "the first remark came before its gap";
    desktop.RunFor(300);
    ASSERT_GE(when.size(), 2u);
    EXPECT_NEAR(when[0] - start, 2, 0.02);
    for (std::size_t i = 1; i < when.size(); ++i) {
        EXPECT_GE(when[i] - when[i - 1], 20 - 0.02) << "remark " << i;
        EXPECT_LE(when[i] - when[i - 1], 40 + 0.02) << "remark " << i;
    }
}

}  // namespace
}  // namespace AolAutomation::FakeClient
