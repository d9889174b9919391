// The control channel's bytes for the instant-message requests: a Send Instant Message reaction, the IMs
// sent and the switches read back as themselves, and shortened ones read as short.

#include <gtest/gtest.h>

#include "fakeclient/channel/wire.h"

namespace AolAutomation::FakeClient {
namespace {

SendIMReaction SampleReaction() {
    SendIMReaction reaction;
    reaction.delaySeconds = 0.25;
    reaction.stepSeconds = 0.0004;  // less than half a millisecond: none
    reaction.icons = 7;
    reaction.signedOn = {"Bob", "Jos\xE9"};
    reaction.refusing = {"Jos\xE9"};
    reaction.answerFirst = {"", "Checking..."};
    reaction.answerStepSeconds = 1.5;
    return reaction;
}

std::string IMWireSample() {
    return Wire::Writer()
        .SendIM(SampleReaction())
        .Sent({{"Bob", "hi"}, {"", std::string("\0\xFF", 2)}})
        .Switches({false, {"Bob", "$IM_OFF"}})
        .Number(7)
        .Done();
}

TEST(IMWire, AReactionTheIMsSentAndTheSwitchesReadBackAsThemselves) {
    Wire::Reader in(IMWireSample());
    const SendIMReaction reaction = in.SendIM();
    EXPECT_EQ(reaction.delaySeconds, 0.25);
    EXPECT_EQ(reaction.stepSeconds, 0.0);
    EXPECT_EQ(reaction.icons, 7);
    EXPECT_EQ(reaction.signedOn, (std::vector<std::string>{"Bob", "Jos\xE9"}));
    EXPECT_EQ(reaction.refusing, std::vector<std::string>{"Jos\xE9"});
    EXPECT_EQ(reaction.answerFirst, (std::vector<std::string>{"", "Checking..."}));
    EXPECT_EQ(reaction.answerStepSeconds, 1.5);
    EXPECT_EQ(in.Sent(), (std::vector<SentIM>{{"Bob", "hi"}, {"", std::string("\0\xFF", 2)}}));
    EXPECT_EQ(in.Switches(), (IMSwitches{false, {"Bob", "$IM_OFF"}}));
    EXPECT_EQ(in.Number(), 7u);
    EXPECT_TRUE(in.Whole());
}

TEST(IMWire, EveryShortenedMessageReadsAsNotWholeAndItsListsEmpty) {
    const std::string whole = IMWireSample();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        Wire::Reader in(whole.substr(0, size));
        in.SendIM();
        const std::vector<SentIM> sent = in.Sent();
        const IMSwitches switches = in.Switches();
        EXPECT_EQ(in.Number(), 0u);
        EXPECT_FALSE(in.Whole());
        EXPECT_TRUE(sent.size() == 2 || sent.empty());
        EXPECT_TRUE(switches.offFor.size() == 2 || switches.offFor.empty());
    }
}

}  // namespace
}  // namespace AolAutomation::FakeClient
