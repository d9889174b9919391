// The chat scroller's pace on the virtual clock, and which lines it posts.

#include <gtest/gtest.h>

#include "automation/chat/chat_scroll.h"
#include "client/ansi_text.h"
#include "support/expect_sequence.h"
#include "support/sim_tier.h"

namespace AolAutomation {
namespace {

struct Arrival {
    std::string line;
    double clock;
};

class ChatScrollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        room = tier.Model().OpenRoom("Lobby", {});
        tier.Model().Chat().SetTranscriptListener([this](WindowHandle, const std::string& line) {
            arrivals.push_back({line, tier.Desktop().Clock().Now()});
        });
        tier.Desktop().Clock().SetClock(36000.0);
    }
    // An event of the program that runs inside a pause and takes `lasting` seconds.
    void SlowEventAt(double clock, double lasting) {
        tier.Desktop().Clock().ScheduleAfter(clock - tier.Desktop().Clock().Now(),
                                             [this, lasting] { tier.Desktop().Clock().Advance(lasting); });
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Arrival& a : arrivals)
            lines.push_back(a.line);
        return lines;
    }
    Testing::SimTier tier;
    WindowHandle room = 0;
    std::vector<Arrival> arrivals;
};

TEST_F(ChatScrollTest, NineLinesOneSecondApartAndTheExtraPauseAfterEveryFourthLineOfTheText) {
    const std::string ninetyThree(93, 'x');
    const std::u16string text = u"Line one\r\ntwo\r\nLine three\r\nfour\r\n\r\n" + FromAnsi(ninetyThree) +
                                u"\r\nLine seven\r\nLine eight\r\nnine!";
    // Slow events make the extra pause show: after a fourth line it waits for the next whole second when
    // the clock is past the half, and after any other line nothing does.
    SlowEventAt(36002.95, 0.6);  // in the pause after line 4
    SlowEventAt(36005.95, 0.6);  // after line 7
    SlowEventAt(36007.95, 0.7);  // after line 8

    ChatScroll(text);

    const std::vector<Arrival> expected = {
        {"Line one", 36000.0},
        {"Line three", 36001.0},  // line 2 has three characters
        {"four", 36002.0},
        {std::string(92, 'x'), 36004.0},  // the slow event ended at .55, the extra pause at the whole second
        {"Line seven", 36005.0},
        {"Line eight", 36006.55},  // no extra pause after line 7
        {"nine!", 36009.0},        // the slow event ended at 36008.65
    };
    EXPECT_EQ(Lines().size(), expected.size());
    for (std::size_t i = 0; i < std::min(expected.size(), arrivals.size()); ++i) {
        EXPECT_EQ(arrivals[i].line, expected[i].line);
        EXPECT_NEAR(arrivals[i].clock, expected[i].clock, 0.001) << expected[i].line;
    }
    // One second after the last line.
    EXPECT_NEAR(tier.Desktop().Clock().Now(), 36010.0, 0.001);
}

TEST_F(ChatScrollTest, WhichLinesArePostedAndHowLongItTakes) {
    struct Case {
        std::u16string text;
        std::vector<std::string> posted;
        double seconds;
    };
    const std::string ninetyTwo(92, 'y');
    const Case cases[] = {
        {u"abc\r\nabcd", {"abcd"}, 1.0},
        {u"ab\r\nabcd", {"abcd"}, 1.0},
        {FromAnsi(ninetyTwo) + u"z", {ninetyTwo}, 1.0},
        // Without CR the text is one line, LF and all.
        {u"one\nline", {"one\nline"}, 1.0},
        {u"first\r\n\r\nthird", {"first", "third"}, 2.0},
        // A CR without LF ends a line as well; a LF after a CR within a line is dropped.
        {u"first\rsecond\r\n\nthird", {"first", "second", "third"}, 3.0},
        {u"abc", {}, 0.0},
        {u"\r\n", {}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TestSupport::Printable(c.text));
        arrivals.clear();
        tier.Desktop().Clock().SetClock(36000.0);

        ChatScroll(c.text);

        EXPECT_EQ(Lines(), c.posted);
        EXPECT_NEAR(tier.Desktop().Clock().Now() - 36000.0, c.seconds, 0.001);
    }
}

TEST(ChatScrollWithoutRoom, ReturnsAtOnceWithoutPausingWhateverTheText) {
    for (const bool withRoom : {false, true}) {
        Testing::SimTier tier;
        if (withRoom) tier.Model().OpenRoom("Lobby", {});
        tier.Model().OpenChild("Not a room", {"RICHCNTL", "RICHCNTL"});
        tier.Trace().Clear();
        const double before = tier.Desktop().Clock().Now();

        ChatScroll(withRoom ? u"" : u"a long line\r\nand another one\r\nand more");

        // The room search may look at the clock for its limit; no pause lets time pass.
        const auto calls = tier.Trace().Calls();
        EXPECT_TRUE(Testing::CallsStartingWith(calls, {"DeliverPendingMessages", "SendMessageA"}).empty())
            << (withRoom ? "empty text" : "no room");
        EXPECT_LT(tier.Desktop().Clock().Now() - before, 0.001);
        ASSERT_FALSE(calls.empty());
    }
}

}  // namespace
}  // namespace AolAutomation
