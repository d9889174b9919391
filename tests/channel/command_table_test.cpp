// Every row of the scenario's command table through the control channel: the proxy's request reaches the
// operation of the same name with the arguments given, and the operation's result comes back as it gave
// it; a request cut short anywhere, or a command no row has, reaches nothing. A row whose argument or
// result has no codec does not build here, on any host.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "fakeclient/channel/channel_server.h"
#include "fakeclient/channel/loopback.h"
#include "fakeclient/channel/wire.h"
#include "fakeclient/channel/wire_codec.h"
#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient {
namespace {

// A value of each type that crosses the channel, different for each seed and unlike the type's empty
// value, so an argument dropped, read as its neighbour or cut to its first field shows. Seconds are whole
// milliseconds, which is what the channel carries. A type with no sample here does not build.
template <typename T>
T Sample(int) {
    static_assert(!std::is_same_v<T, T>, "a type that crosses the channel needs its sample here");
}

template <>
void Sample<void>(int) {}
template <>
std::uint32_t Sample<std::uint32_t>(int seed) {
    return 0xFEDC0000u + static_cast<std::uint32_t>(seed);
}
template <>
std::int32_t Sample<std::int32_t>(int seed) {
    return -1000 - seed;
}
template <>
bool Sample<bool>(int seed) {
    return seed % 2 == 0;
}
template <>
std::string Sample<std::string>(int seed) {
    return std::string("a\0\xE9 ", 4) + std::to_string(seed);
}
template <>
std::vector<std::string> Sample<std::vector<std::string>>(int seed) {
    return {"", Sample<std::string>(seed), "\x80\xFF"};
}
template <>
std::vector<std::uint8_t> Sample<std::vector<std::uint8_t>>(int seed) {
    return {0x00, 0x7F, 0x80, 0xFF, static_cast<std::uint8_t>(seed)};
}
template <>
std::vector<Received> Sample<std::vector<Received>>(int seed) {
    return {{0x0102, 13, -1, ""}, {0x000C, Sample<std::uint32_t>(seed), 0, Sample<std::string>(seed)}};
}
template <>
std::vector<Member> Sample<std::vector<Member>>(int seed) {
    return {Member("Bob"), Member(Sample<std::string>(seed), MemberRecord::NameUnreadable, true),
            Member("", MemberRecord::ZeroItemValue)};
}
template <>
RoomLinkReaction Sample<RoomLinkReaction>(int seed) {
    return {1.25 + seed, true, Sample<std::vector<Member>>(seed)};
}
template <>
SendIMReaction Sample<SendIMReaction>(int seed) {
    return {0.25, 1.5 + seed, 7, {"Bob", "Jos\xE9"}, {"Jos\xE9"}, {"", "Checking..."}, 2.125};
}
template <>
std::vector<SentIM> Sample<std::vector<SentIM>>(int seed) {
    return {{"Bob", "hi"}, {"", Sample<std::string>(seed)}};
}
template <>
IMSwitches Sample<IMSwitches>(int seed) {
    return {false, {"Bob", Sample<std::string>(seed)}};
}
template <>
std::vector<std::uint32_t> Sample<std::vector<std::uint32_t>>(int seed) {
    return {1, Sample<std::uint32_t>(seed), 0xFFFFFFFFu};
}
template <>
std::vector<MenuItem> Sample<std::vector<MenuItem>>(int seed) {
    return {MenuItem::Command("&Sign Off", 400),
            MenuItem::SubMenu("&Mail", {MenuItem::Command("&Read\tCtrl+R", Sample<std::uint32_t>(seed)),
                                        MenuItem::Separator(),
                                        MenuItem::SubMenu("E&xtras", {MenuItem::Command("\xE9", 7)})})};
}
template <>
ProfileReaction Sample<ProfileReaction>(int seed) {
    return {ProfileReaction::Answer::Both, {"", Sample<std::string>(seed)}, 0.75, 1.5};
}
template <>
ParentalControlsReaction Sample<ParentalControlsReaction>(int seed) {
    return {0.375, 4 + static_cast<std::uint32_t>(seed), "Set Parental Controls\r\n", 1.8};
}
template <>
PreferencesReaction Sample<PreferencesReaction>(int seed) {
    return {0.125, 2 + static_cast<std::uint32_t>(seed), {true, false, false, true}};
}
template <>
std::vector<std::vector<bool>> Sample<std::vector<std::vector<bool>>>(int seed) {
    return {{}, {false, true}, {Sample<bool>(seed)}};
}
template <>
std::vector<std::vector<std::string>> Sample<std::vector<std::vector<std::string>>>(int seed) {
    return {{std::string("f\tA\0b\tS\xFF", 9), ""}, {}, Sample<std::vector<std::string>>(seed)};
}
template <>
std::vector<SentMail> Sample<std::vector<SentMail>>(int seed) {
    return {{"*, Bob", "You alive?", "=)"}, {"", Sample<std::string>(seed), std::string("\0\x80", 2)}};
}

constexpr int kResultSeed = 99;

// The client's side for the test: keeps the name and the arguments of the operation called last, and
// answers with the result's sample.
class Recorder final : public Scenario {
  public:
    std::string called;
    std::any arguments;

#define AOL_RECORDER_OPERATION(Result, Name, Parameters, Arguments) \
    Result Name Parameters override {                               \
        called = #Name;                                             \
        arguments = std::make_tuple Arguments;                      \
        return Sample<Result>(kResultSeed);                         \
    }
    AOL_SCENARIO_OPERATIONS(AOL_RECORDER_OPERATION)
#undef AOL_RECORDER_OPERATION
};

// An operation's arguments, each its type's sample with its place as the seed.
template <typename... Values, std::size_t... Places>
std::tuple<Values...> SamplesAt(std::index_sequence<Places...>) {
    return {Sample<Values>(static_cast<int>(Places))...};
}
template <typename... Parameters>
std::tuple<std::decay_t<Parameters>...> SampleArguments() {
    return SamplesAt<std::decay_t<Parameters>...>(std::index_sequence_for<Parameters...>{});
}

// Calls the operation through the loopback and checks what reached the client and what came back.
template <typename Part, typename Result, typename... Parameters>
void ExpectRoundTrip(const std::string& name, Result (Part::*operation)(Parameters...)) {
    Recorder client;
    ChannelProxy proxy = LoopbackProxy(client);
    const auto sent = SampleArguments<Parameters...>();
    const auto call = [&](const auto&... values) -> Result { return (proxy.*operation)(values...); };
    if constexpr (std::is_void_v<Result>) {
        std::apply(call, sent);
    } else {
        EXPECT_EQ(std::apply(call, sent), Sample<Result>(kResultSeed)) << "the result came back otherwise";
    }
    EXPECT_EQ(client.called, name);
    const auto* received = std::any_cast<std::tuple<std::decay_t<Parameters>...>>(&client.arguments);
    ASSERT_NE(received, nullptr) << "the client was called with other types";
    EXPECT_TRUE(*received == sent) << "the client was called with other arguments";
}

// The request the proxy writes for the operation's sample arguments.
template <typename Part, typename Result, typename... Parameters>
std::string SampleRequest(Result (Part::*)(Parameters...)) {
    return std::apply([](const auto&... values) { return Wire::Encode(values...); },
                      SampleArguments<Parameters...>());
}

struct Row {
    std::string name;
    Wire::Command command;
    std::function<void()> expectRoundTrip;
    std::function<std::string()> request;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

#define AOL_COMMAND_ROW(Result, Name, Parameters, Arguments)                         \
    Row{#Name, Wire::Command::Name, [] { ExpectRoundTrip(#Name, &Scenario::Name); }, \
        [] { return SampleRequest(&Scenario::Name); }},
const std::vector<Row> kRows = {AOL_SCENARIO_OPERATIONS(AOL_COMMAND_ROW)};
#undef AOL_COMMAND_ROW

class CommandTableTest : public ::testing::TestWithParam<Row> {};

TEST_P(CommandTableTest, TheRequestReachesItsOperationWithItsArgumentsAndTheResultComesBack) {
    GetParam().expectRoundTrip();
}

TEST_P(CommandTableTest, ARequestCutShortAnywhereReachesNothing) {
    const std::string whole = GetParam().request();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE("the first " + std::to_string(size) + " of " + std::to_string(whole.size()) + " bytes");
        Recorder client;
        EXPECT_EQ(
            ServeScenario(client, static_cast<std::uint32_t>(GetParam().command), whole.substr(0, size)),
            std::nullopt);
        EXPECT_EQ(client.called, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return row.param.name; });

TEST(CommandTable, CommandsOutsideTheTableReachNothing) {
    const std::uint32_t pastTheLast = static_cast<std::uint32_t>(kRows.back().command) + 1;
    const struct {
        const char* what;
        std::uint32_t command;
    } cases[] = {
        {"no command", 0},
        {"the notice that the client is up", static_cast<std::uint32_t>(Wire::Command::Ready)},
        {"the transport's own stalling window",
         static_cast<std::uint32_t>(Wire::Command::OpenStallingWindow)},
        {"the number after the last row", pastTheLast},
        {"the largest number", 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder client;
        EXPECT_EQ(ServeScenario(client, c.command, Wire::Writer().Text("Stalling").Done()), std::nullopt);
        EXPECT_EQ(client.called, "");
    }
}

TEST(CommandTable, TheLoopbackThrowsNamingARequestTheClientRefuses) {
    Recorder client;
    const ChannelProxy::Transport loopback = LoopbackTransport(client);
    // As a codec that writes less than it reads would send it: the sender's name without the prefix.
    const std::string cut = Wire::Writer().Text("Bob").Done();
    try {
        loopback(Wire::Command::OpenIM, cut);
        ADD_FAILURE() << "a request cut short was answered";
    } catch (const std::logic_error& refused) {
        EXPECT_EQ(refused.what(), std::string("the client refused request OpenIM"));
    }
    EXPECT_EQ(client.called, "");
}

TEST(CommandTable, ACommandIsNamedByItsRowAndANumberOutsideByItself) {
    EXPECT_EQ(Wire::CommandName(static_cast<std::uint32_t>(Wire::Command::MailsSent)), "MailsSent");
    EXPECT_EQ(Wire::CommandName(static_cast<std::uint32_t>(Wire::Command::Ready)), "Ready");
    EXPECT_EQ(Wire::CommandName(0), "0");
    EXPECT_EQ(Wire::CommandName(0xFFFFFFFFu), "4294967295");
}

}  // namespace
}  // namespace AolAutomation::FakeClient
