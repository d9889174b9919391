// The watch of the client's doings over a long run: the client keeps only its latest commands, and the
// watch still tells each new one.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apps/aolctl/client_watch.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation::Testing {
namespace {

class ClientWatchTest : public ::testing::Test {
  protected:
    // Runs `count` commands as their menu items do, numbered on from `first`; no item opens anything.
    void RunCommands(std::uint32_t first, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i)
            desktop.SendMessageA(client.Frame(), WM_COMMAND, kUnknownCommand + first + i, 0);
    }
    static std::vector<std::string> CommandLines(std::uint32_t first, std::uint32_t count) {
        std::vector<std::string> lines;
        for (std::uint32_t i = 0; i < count; ++i)
            lines.push_back("command " + std::to_string(kUnknownCommand + first + i));
        return lines;
    }
    static constexpr std::uint32_t kUnknownCommand = 40000;

    Sim::SimWindowSystem desktop;
    ScopedWindowSystem guard{desktop};
    FakeClient::SimClientHost host{desktop};
    FakeClient::ClientModel client{host};
};

TEST_F(ClientWatchTest, TellsNewCommandsOnceTheClientKeepsNoMoreThanItsLatest) {
    constexpr std::uint32_t kKept = FakeClient::MenuScenario::kCommandsKept;
    AolCtl::ClientWatch watch(desktop, client);
    struct Step {
        std::uint32_t run;   // commands run before the look
        std::uint32_t told;  // the latest of them the look tells
    };
    // Past the record's size the count grows while the record stays the same length; a look after more
    // commands than the record keeps tells the ones it still has.
    const Step steps[] = {{3, 3}, {kKept, kKept}, {5, 5}, {1, 1}, {kKept + 7, kKept}, {0, 0}};
    std::uint32_t ran = 0;
    for (const Step& step : steps) {
        RunCommands(ran, step.run);
        ran += step.run;
        EXPECT_EQ(watch.Changes(), CommandLines(ran - step.told, step.told)) << "after " << ran;
        EXPECT_EQ(client.CommandsRunCount(), ran);
        const std::vector<std::uint32_t> kept = client.CommandsRun();
        ASSERT_EQ(kept.size(), std::min(ran, kKept));
        EXPECT_EQ(kept.back(), kUnknownCommand + ran - 1) << "the latest last";
        EXPECT_EQ(kept.front(), kUnknownCommand + ran - kept.size()) << "the oldest kept first";
    }
}

}  // namespace
}  // namespace AolAutomation::Testing
