// The window and entry walks on the simulated desktop's real clock, with the client double: ChatSend to a
// room below 50 other MDI children, a copy of a 100-member list, the duplicate sweep over 100 entries with
// 4 windows in front of the mailbox, and FindIMWindow below 20 windows. On the virtual clock a sleep costs
// nothing, so only the real clock shows a walk that sleeps between its lookups.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "automation/im/im_window.h"
#include "automation/mail/mail_sweeps.h"
#include "bench/real_desktop.h"
#include "client/backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

using Bench::KeptList;
using Bench::RealDesktop;

void OpenOthers(FakeClient::ClientModel& client, int count) {
    for (int i = 0; i < count; ++i)
        client.OpenChild("Window " + std::to_string(i), {"RICHCNTL", "RICHCNTL", "_AOL_Icon", "_AOL_Static"});
}

void BM_RealClockChatSendBelowFiftyChildren(benchmark::State& state) {
    RealDesktop real;
    ScopedWindowSystem guard(real.desktop);
    const WindowHandle room = real.client.OpenRoom("Lobby", {"Ann", "Bob"});
    OpenOthers(real.client, 50);
    for (auto _ : state)
        ChatSend(u"an idle line");
    state.counters["lines"] = static_cast<double>(real.client.Transcript(room).size());
}
BENCHMARK(BM_RealClockChatSendBelowFiftyChildren)->Unit(benchmark::kMicrosecond);

void BM_RealClockMemberCopyOfHundred(benchmark::State& state) {
    RealDesktop real;
    ScopedWindowSystem guard(real.desktop);
    real.client.ShowWelcome("Idler");
    std::vector<FakeClient::Member> members;
    for (int i = 0; i < 100; ++i)
        members.emplace_back("Member" + std::to_string(i));
    real.client.OpenRoom("Lobby", members);
    std::int32_t copied = 0;
    for (auto _ : state) {
        KeptList list;
        MemberNamesToList(list, true);
        copied = list.ItemCount();
    }
    state.counters["copied"] = static_cast<double>(copied);
}
BENCHMARK(BM_RealClockMemberCopyOfHundred)->Unit(benchmark::kMicrosecond);

std::vector<std::string> MailEntries(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        const int n = i % 10 == 9 ? i - 1 : i;
        entries.push_back("\x01\tSender " + std::to_string(n % 37) + "\tSubject number " + std::to_string(n));
    }
    return entries;
}

void BM_RealClockDuplicateSweepBelowFour(benchmark::State& state) {
    const std::vector<std::string> entries = MailEntries(static_cast<int>(state.range(0)));
    std::size_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto real = std::make_unique<RealDesktop>();
        ScopedWindowSystem guard(real->desktop);
        const WindowHandle mailbox = real->client.OpenMailbox({entries});
        OpenOthers(real->client, 4);
        const WindowHandle progress = real->desktop.Windows().CreateWindow(Sim::Spec("ThunderForm", "Idle"));
        state.ResumeTiming();
        RemoveDuplicateMail(progress, true);
        state.PauseTiming();
        left = real->client.MailEntries(mailbox, 1).size();
        state.ResumeTiming();
    }
    state.counters["entries_left"] = static_cast<double>(left);
}
BENCHMARK(BM_RealClockDuplicateSweepBelowFour)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RealClockFindIMWindowBelowTwenty(benchmark::State& state) {
    RealDesktop real;
    ScopedWindowSystem guard(real.desktop);
    const WindowHandle im = real.client.OpenIM("Ann", "");
    OpenOthers(real.client, 20);
    WindowHandle found = 0;
    for (auto _ : state)
        found = FindIMWindow();
    state.counters["found"] = found == im ? 1 : 0;
}
BENCHMARK(BM_RealClockFindIMWindowBelowTwenty)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace AolAutomation
