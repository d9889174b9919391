// What the simulated desktop and the double record of the messages a window gets: the latest ones, never
// more than twice as many as they keep, oldest first.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/backend.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation::FakeClient {
namespace {

TEST(MessageRecordsTest, BothRecordsKeepTheLatestMessagesWithinTwiceWhatTheyKeep) {
    struct Case {
        std::size_t kept;
        std::uint32_t sent;
    };
    const Case cases[] = {{4, 3}, {4, 4}, {4, 7}, {4, 8}, {4, 9}, {4, 100}, {1, 5}, {0, 5}};
    for (const Case& c : cases) {
        Sim::SimWindowSystem desktop;
        ScopedWindowSystem guard(desktop);
        SimClientHost host(desktop);
        ClientModel client(host);
        desktop.Windows().SetReceivedKept(c.kept);
        client.SetMessagesKept(c.kept);
        const WindowHandle window = client.OpenChild("Records", {"RICHCNTL"});
        for (std::uint32_t i = 0; i < c.sent; ++i)
            desktop.SendMessageA(window, WM_USER, i, 0);
        const std::size_t kept = c.kept == 0 ? 1 : c.kept;
        const std::string where = "keeping " + std::to_string(c.kept) + " of " + std::to_string(c.sent);

        std::vector<std::uint32_t> desktopRecord, doubleRecord;
        for (const Sim::ReceivedMessage& m : desktop.Windows().Received(window))
            if (m.message == WM_USER) desktopRecord.push_back(m.wParam);
        for (const Received& m : client.MessagesReceived(window))
            if (m.message == WM_USER) doubleRecord.push_back(m.wParam);
        for (const auto& record : {desktopRecord, doubleRecord}) {
            ASSERT_GE(record.size(), std::min<std::size_t>(kept, c.sent)) << where;
            ASSERT_LT(record.size(), 2 * kept + 1) << where;
            // The latest, in the order they came.
            for (std::size_t i = 0; i < record.size(); ++i)
                EXPECT_EQ(record[i], c.sent - record.size() + i) << where;
        }
    }
}

}  // namespace
}  // namespace AolAutomation::FakeClient
