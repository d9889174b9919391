// One routine of each subsystem on the simulated desktop's real clock, with the client double: a chat
// line, a copy of a 100-member list, an instant message read, a menu run, a mail list of 100 and a
// screen-name check. Each reports beside its time the window-system calls one run makes ("calls", clock
// reads, waits and deliveries included): a sleep or an extra pass shows as time the calls do not explain.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "automation/im/im_text.h"
#include "automation/mail/mail_lists.h"
#include "automation/mail/screen_name_check.h"
#include "automation/navigation/menu_runner.h"
#include "bench/real_desktop.h"

namespace AolAutomation::Bench {
namespace {

void BM_RoutineChatLine(benchmark::State& state) {
    RealDesktop real;
    ScopedWindowSystem guard(real.desktop);
    real.client.OpenRoom("Lobby", {"Ann", "Bob"});
    for (auto _ : state)
        ChatSend(u"an idle line");
    CountCalls(state, real.desktop, [] { ChatSend(u"an idle line"); });
}
BENCHMARK(BM_RoutineChatLine)->Unit(benchmark::kMicrosecond);

void BM_RoutineMemberCopyOfHundred(benchmark::State& state) {
    RealDesktop real;
    ScopedWindowSystem guard(real.desktop);
    real.client.ShowWelcome("Idler");
    std::vector<FakeClient::Member> members;
    for (int i = 0; i < 100; ++i)
        members.emplace_back("Member" + std::to_string(i));
    real.client.OpenRoom("Lobby", members);
    std::int32_t copied = 0;
    const auto copy = [&] {
        KeptList list;
        MemberNamesToList(list, true);
        copied = list.ItemCount();
    };
    for (auto _ : state)
        copy();
    state.counters["copied"] = copied;
    CountCalls(state, real.desktop, copy);
}
BENCHMARK(BM_RoutineMemberCopyOfHundred)->Unit(benchmark::kMicrosecond);

void BM_RoutineIMRead(benchmark::State& state) {
    RealDesktop real;
    ScopedWindowSystem guard(real.desktop);
    const WindowHandle im = real.client.OpenIM("Ann", "");
    for (int i = 0; i < 10; ++i)
        real.client.IMArrives(im, "message " + std::to_string(i));
    std::size_t read = 0;
    for (auto _ : state)
        read = GetIMText().size();
    state.counters["characters"] = static_cast<double>(read);
    CountCalls(state, real.desktop, [] { GetIMText(); });
}
BENCHMARK(BM_RoutineIMRead)->Unit(benchmark::kMicrosecond);

void BM_RoutineMenuRun(benchmark::State& state) {
    RealDesktop real;
    ScopedWindowSystem guard(real.desktop);
    using FakeClient::MenuItem;
    real.client.SetMenuBar(
        {MenuItem::SubMenu("&File", {MenuItem::Command("&New", 101), MenuItem::Command("&Open", 102)})});
    for (auto _ : state)
        RunMenu(0, 1);
    state.counters["commands"] = static_cast<double>(real.client.CommandsRunCount());
    CountCalls(state, real.desktop, [] { RunMenu(0, 1); });
}
BENCHMARK(BM_RoutineMenuRun)->Unit(benchmark::kMicrosecond);

void BM_RoutineMailListOfHundred(benchmark::State& state) {
    RealDesktop real;
    ScopedWindowSystem guard(real.desktop);
    std::vector<std::string> entries;
    for (int i = 0; i < 100; ++i)
        entries.push_back("\x01\tSender " + std::to_string(i % 37) + "\tSubject number " + std::to_string(i));
    real.client.OpenMailbox({entries});
    std::int32_t listed = 0;
    const auto list = [&] {
        KeptList kept;
        ListMailTab1(kept);
        listed = kept.ItemCount();
    };
    for (auto _ : state)
        list();
    state.counters["listed"] = listed;
    CountCalls(state, real.desktop, list);
}
BENCHMARK(BM_RoutineMailListOfHundred)->Unit(benchmark::kMicrosecond);

void BM_RoutineScreenNameCheck(benchmark::State& state) {
    RealDesktop real;
    ScopedWindowSystem guard(real.desktop);
    real.client.SetKnownScreenNames({"Ann"});
    bool exists = false;
    for (auto _ : state)
        exists = ScreenNameExists(u"Ann");
    state.counters["exists"] = exists ? 1 : 0;
    CountCalls(state, real.desktop, [] { ScreenNameExists(u"Ann"); });
}
BENCHMARK(BM_RoutineScreenNameCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace AolAutomation::Bench
