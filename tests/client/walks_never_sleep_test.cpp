// The walks over the client's windows and list entries are plain loops: on the real clock they never wait
// for a message, whatever the wait limit, and a client that keeps a walk going cannot stretch it past its
// bound of lookups.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "automation/account/screen_name.h"
#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "automation/im/im_window.h"
#include "automation/mail/mail_sweeps.h"
#include "client/backend.h"
#include "client/client_tree.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"
#include "support/forwarding_window_system.h"
#include "support/memory_controls.h"
#include "support/sim_tier.h"

namespace AolAutomation {
namespace {

// Counts the waits for a message and the lookups among the MDI area's children.
class CountingWindowSystem final : public Testing::ForwardingWindowSystem {
  public:
    using ForwardingWindowSystem::ForwardingWindowSystem;
    bool WaitForMessage(double seconds) override {
        ++waits;
        return ForwardingWindowSystem::WaitForMessage(seconds);
    }
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override {
        if (parent != 0 && parent == area) ++areaLookups;
        return ForwardingWindowSystem::FindWindowExA(parent, after, className, caption);
    }
    int waits = 0;
    int areaLookups = 0;
    WindowHandle area = 0;
};

void OpenOthers(FakeClient::ClientModel& client, int count) {
    for (int i = 0; i < count; ++i)
        client.OpenChild("Window " + std::to_string(i), {"RICHCNTL", "RICHCNTL", "_AOL_Icon", "_AOL_Static"});
}

std::vector<std::string> MailWithCopies(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        const int n = i % 2 == 1 ? i - 1 : i;
        entries.push_back("\x01\tSender " + std::to_string(n) + "\tSubject " + std::to_string(n));
    }
    return entries;
}

TEST(WalksNeverSleepTest, OnTheRealClockNoWalkWaitsForAMessageAndNoneIsCutShortByTheWaitLimit) {
    struct Case {
        const char* routine;
        // Opens what the routine walks over, with windows in front of it.
        std::function<void(FakeClient::ClientModel&, Sim::SimWindowSystem&)> setUp;
        // Runs the routine; whether it found or did what it should.
        std::function<bool(FakeClient::ClientModel&)> run;
    };
    WindowHandle progress = 0;
    WindowHandle mailbox = 0;
    const Case cases[] = {
        {"ChatSend below 50 windows",
         [](FakeClient::ClientModel& client, Sim::SimWindowSystem&) {
             client.OpenRoom("Lobby", {"Ann"});
             OpenOthers(client, 50);
         },
         [](FakeClient::ClientModel& client) {
             ChatSend(u"hello");
             const WindowHandle room = FindChatRoom();
             return room != 0 && client.Transcript(room).size() == 1;
         }},
        {"member copy of 100",
         [](FakeClient::ClientModel& client, Sim::SimWindowSystem&) {
             client.ShowWelcome("Idler");
             std::vector<FakeClient::Member> members;
             for (int i = 0; i < 100; ++i)
                 members.emplace_back("Member" + std::to_string(i));
             client.OpenRoom("Lobby", members);
             OpenOthers(client, 5);
         },
         [](FakeClient::ClientModel&) {
             Testing::MemoryList names;
             MemberNamesToList(names, false);
             return names.Items().size() == 100 && names.Items()[99] == u"Member99";
         }},
        {"duplicate sweep below 4 windows",
         [&](FakeClient::ClientModel& client, Sim::SimWindowSystem& desktop) {
             mailbox = client.OpenMailbox({MailWithCopies(8)});
             OpenOthers(client, 4);
             progress = desktop.Windows().CreateWindow(Sim::Spec("ThunderForm", "Idle"));
         },
         [&](FakeClient::ClientModel& client) {
             RemoveDuplicateMail(progress, true);
             return client.MailEntries(mailbox, 1).size() == 4;
         }},
        {"FindIMWindow below 20 windows",
         [](FakeClient::ClientModel& client, Sim::SimWindowSystem&) {
             client.OpenIM("Ann", "");
             OpenOthers(client, 20);
         },
         [](FakeClient::ClientModel&) { return FindIMWindow() != 0; }},
    };
    for (const double limit : {0.0, 60.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.routine) + " " + std::to_string(limit));
            Sim::SimWindowSystem desktop(Sim::ClockMode::Real);
            FakeClient::SimClientHost host(desktop);
            FakeClient::ClientModel client(host);
            c.setUp(client, desktop);
            CountingWindowSystem counting(desktop);
            counting.area = desktop.FindWindowExA(client.Frame(), 0, "MDIClient", std::nullopt);
            ScopedWindowSystem guard(counting);
            SetWaitLimitSeconds(limit);

            EXPECT_TRUE(c.run(client));

            EXPECT_EQ(counting.waits, 0);
            EXPECT_GT(counting.areaLookups, 0);
        }
}

// Raises every child of the area that a lookup finds above its siblings: with two children the walk goes
// A, B, A, B, ... for as long as it keeps looking.
class RaisingClient final : public Testing::ForwardingWindowSystem {
  public:
    RaisingClient(WindowSystem& inner, WindowSystem& plain, WindowHandle area)
        : ForwardingWindowSystem(inner), plain_(&plain), area_(area) {}
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override {
        const WindowHandle found = ForwardingWindowSystem::FindWindowExA(parent, after, className, caption);
        if (parent == area_ && found != 0) {
            ++lookups;
            plain_->SetWindowPos(found, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
        return found;
    }
    bool WaitForMessage(double seconds) override {
        ++waits;
        return ForwardingWindowSystem::WaitForMessage(seconds);
    }
    int lookups = 0;
    int waits = 0;

  private:
    WindowSystem* plain_;
    WindowHandle area_;
};

TEST(WalksNeverSleepTest, AClientThatKeepsAWalkGoingIsWalkedForTheBoundOfLookupsWhateverTheWaitLimit) {
    struct Case {
        const char* routine;
        std::function<bool()> findsNothing;
    };
    const Case cases[] = {
        {"FindChatRoom", [] { return FindChatRoom() == 0; }},
        {"FindIMWindow", [] { return FindIMWindow() == 0; }},
        {"UserScreenName", [] { return UserScreenName().empty(); }},
    };
    for (const double limit : {0.0, 60.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.routine) + " " + std::to_string(limit));
            Testing::SimTier tier;
            tier.Client().OpenChild("B", {"RICHCNTL", "_AOL_Icon"});
            tier.Client().OpenChild("A", {"RICHCNTL", "_AOL_Icon"});
            WindowSystem& plain = tier.Plain();
            const WindowHandle area =
                plain.FindWindowExA(tier.Client().Frame(), 0, "MDIClient", std::nullopt);
            RaisingClient raising(plain, plain, area);
            ScopedWindowSystem guard(raising);
            SetWaitLimitSeconds(limit);
            const double start = tier.Desktop().Clock().Now();

            EXPECT_TRUE(c.findsNothing());

            EXPECT_EQ(raising.lookups, kMostWalkSteps);
            EXPECT_EQ(raising.waits, 0);
            // No delivery: the virtual clock moved only by its reads.
            EXPECT_LT(tier.Desktop().Clock().Now() - start, 0.001);
        }
    }
}

}  // namespace
}  // namespace AolAutomation
