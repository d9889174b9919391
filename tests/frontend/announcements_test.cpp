#include "frontend/announcements.h"

#include <gtest/gtest.h>

#include "client/ansi_text.h"
#include "support/side_by_side.h"

namespace AolIdle {
namespace {

using AolAutomation::ToAnsi;

// Every line as the bytes the client receives, written out by hand: 0x8B and 0x9B are the angle quotes,
// 0xB9 0xB7 0xBA the superscript one, middle dot and ordinal.
TEST(Announcements, EveryLineReachesTheClientAsItsWindows1252Bytes) {
    struct Case {
        const char* name;
        std::u16string line;
        std::string bytes;
    };
    const Case cases[] = {
        {"idle header", IdleHeader(),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>mossy<u>drumz</u> "
         "idle\xB9\xB7\xBA <font color=#FF0000>\x8B\x9B"},
        {"load", LoadNotice(),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>mossy<u>drumz</u> "
         "idle\xB9\xB7\xBA <font color=#FF0000>\x8B\x9B<font color=#000000> Load <font "
         "color=#FF0000>\x8B\x9B"},
        {"unload", UnloadNotice(),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>mossy<u>drumz</u> "
         "idle\xB9\xB7\xBA <font color=#FF0000>\x8B\x9B<font color=#000000> Unload <font "
         "color=#FF0000>\x8B\x9B"},
        {"mini", MiniNotice(),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>mossy<u>drumz</u> "
         "idle\xB9\xB7\xBA <font color=#FF0000>\x8B\x9B<font color=#000000> Mini <font "
         "color=#FF0000>\x8B\x9B"},
        {"greets read", GreetsReadNotice(),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>mossy<u>drumz</u> "
         "idle\xB9\xB7\xBA <font color=#FF0000>\x8B\x9B<font color=#000000> greets read <font "
         "color=#FF0000>\x8B\x9B"},
        {"readme read", ReadmeReadNotice(),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>mossy<u>drumz</u> "
         "idle\xB9\xB7\xBA <font color=#FF0000>\x8B\x9B<font color=#000000> Readme read <font "
         "color=#FF0000>\x8B\x9B"},
        {"no longer idle", NoLongerIdleNotice(),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b><font color=#000000> mossy<u>drumz</u> "
         "idle\xB9\xB7\xBA <font color=#FF0000>\x8B\x9B <font color=#000000>no longer idle <font "
         "color=#FF0000>\x8B\x9B"},
        {"get it", GetItNotice(u"www.example.net/idle"),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>Get it at: "
         "www.example.net/idle <font color=#FF0000>\x8B\x9B"},
        {"start reason", StartReasonLine(u"gone to lunch", u"3"),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>gone to lunch"
         "<font color=#FF0000>\x8B\x9B <font color=#000000>3 <font color=#FF0000>\x8B\x9B"},
        {"timer reason", TimerReasonLine(u"gone to lunch", u"3"),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=000000>gone to lunch"
         "<font color=#FF0000>\x8B\x9B <font color=000000>3 <font color=#FF0000>\x8B\x9B"},
        {"empty reason", StartReasonLine(u"", u"0"),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000><font "
         "color=#FF0000>\x8B\x9B "
         "<font color=#000000>0 <font color=#FF0000>\x8B\x9B"},
        {"reason with lines and markup",
         TimerReasonLine(u"Reason for idle\r\n<font color=#00FF00>brb</b>", u"12"),
         "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=000000>Reason for idle\r\n"
         "<font color=#00FF00>brb</b><font color=#FF0000>\x8B\x9B <font color=000000>12 <font "
         "color=#FF0000>\x8B\x9B"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(TestSupport::SideBySide(std::vector<std::string>{c.bytes}, {ToAnsi(c.line)})) << c.name;
    }
}

// The pieces are found in a built line by where the reason and the counter land in it.
TEST(Announcements, ReasonLinesAreHeadReasonSeparatorCounterTail) {
    struct Case {
        const char* name;
        std::u16string (*build)(std::u16string_view, std::u16string_view);
        std::size_t head, separator, tail;
    };
    const Case cases[] = {{"start", StartReasonLine, 67, 43, 23}, {"timer", TimerReasonLine, 66, 42, 23}};
    const std::u16string reason = u"REASON", counter = u"COUNTER";
    for (const Case& c : cases) {
        const std::u16string line = c.build(reason, counter);
        const std::size_t reasonAt = line.find(reason), counterAt = line.find(counter);
        EXPECT_EQ(reasonAt, c.head) << c.name;
        EXPECT_EQ(counterAt - (reasonAt + reason.size()), c.separator) << c.name;
        EXPECT_EQ(line.size() - (counterAt + counter.size()), c.tail) << c.name;
    }
}

// Walks both lines together; where they part, the Start line must hold a '#' the Timer line lacks.
std::vector<std::size_t> ExtraNumberSigns(const std::u16string& start, const std::u16string& timer) {
    std::vector<std::size_t> extra;
    std::size_t j = 0;
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (j < timer.size() && start[i] == timer[j]) {
            ++j;
        } else {
            if (start[i] != u'#') return {};
            extra.push_back(i);
        }
    }
    return j == timer.size() ? extra : std::vector<std::size_t>{};
}

TEST(Announcements, StartAndTimerLinesDifferOnlyInTwoNumberSigns) {
    const std::pair<std::u16string, std::u16string> inputs[] = {
        {u"", u"0"}, {u"gone to lunch", u"3"}, {u"#000000 #1\r\n", u"12345"}};
    for (const auto& [reason, counter] : inputs) {
        const auto extra =
            ExtraNumberSigns(StartReasonLine(reason, counter), TimerReasonLine(reason, counter));
        // In the head's black and in the separator's black.
        EXPECT_EQ(extra, (std::vector<std::size_t>{59, 67 + reason.size() + 35}))
            << TestSupport::Printable(std::u16string_view(reason));
    }
}

}  // namespace
}  // namespace AolIdle
