// Mail routines against a client that lies, on the simulated desktop's virtual clock: a list that claims a
// billion entries and answers for every position, twenty entries that each claim 2^24 characters, and a
// screen-name check whose Error window lists 16,000 names. Each counter gives what one call did, so a
// bound that holds shows as a flat time, and a scan that is not linear as a time far above its calls.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "automation/mail/mail_lists.h"
#include "automation/mail/mail_sweeps.h"
#include "automation/mail/screen_name_check.h"
#include "client/backend.h"
#include "client/program_controls.h"
#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation {
namespace {

// A list of the program's own that only counts its items.
class CountedList final : public ProgramList {
  public:
    void AddItem(const std::u16string&) override { ++count_; }
    std::int32_t ItemCount() override { return count_; }
    std::u16string ItemText(std::int32_t) override { return {}; }

  private:
    std::int32_t count_ = 0;
};

// The client's frame with a mailbox whose first page's list answers `count` for its count and `entry`,
// claimed `length` characters long, for every position; the client removes nothing.
struct LyingMailbox {
    LyingMailbox(std::int32_t count, std::int32_t length, std::string entry) {
        const WindowHandle frame = Make("AOL Frame25", 0);
        const WindowHandle area = Make("MDIClient", frame);
        const WindowHandle box = Make("AOL Child", area);
        const WindowHandle tabs = Make("_AOL_TabControl", box);
        const WindowHandle list = Make("_AOL_Tree", Make("_AOL_TabPage", tabs));
        for (int i = 0; i < 8; ++i)
            Make("_AOL_Icon", box);
        desktop.Windows().SetWindowProc(
            list, [count, length, entry = std::move(entry)](Sim::SimWindowSystem& d, WindowHandle w,
                                                            const Sim::Message& m) {
                switch (m.message) {
                    case LB_GETCOUNT:
                        return count;
                    case LB_GETTEXTLEN:
                        return length;
                    case LB_GETTEXT:
                        return CopyToBuffer(entry, m.buffer, m.buffer.size());
                    default:
                        return d.Windows().DefaultWindowProc(w, m);
                }
            });
    }
    WindowHandle Make(const std::string& className, WindowHandle parent) {
        return desktop.Windows().CreateWindow(Sim::Spec(className, "", parent, Sim::kClientProcess));
    }
    Sim::SimWindowSystem desktop;
};

void BM_ListOfClaimedBillion(benchmark::State& state) {
    LyingMailbox client(1000000000, 9, "f\tBob\tHi");
    ScopedWindowSystem guard(client.desktop);
    std::int32_t listed = 0;
    for (auto _ : state) {
        CountedList list;
        ListMailTab1(list);
        listed = list.ItemCount();
    }
    state.counters["listed"] = listed;
}
BENCHMARK(BM_ListOfClaimedBillion)->Unit(benchmark::kMillisecond);

void BM_RemoveMailFromClaimedBillion(benchmark::State& state) {
    // Bob's entries never go: the sweep ends at its first refused click; Ann's are read one after another.
    LyingMailbox client(1000000000, 9, "f\tAnn\tHi");
    ScopedWindowSystem guard(client.desktop);
    for (auto _ : state)
        RemoveMailFrom(u"Bob");
}
BENCHMARK(BM_RemoveMailFromClaimedBillion)->Unit(benchmark::kMillisecond);

void BM_DuplicateSweepOfClaimedBillion(benchmark::State& state) {
    // Every entry alike: the first is kept and the sweep ends at the second's refused removal.
    LyingMailbox client(1000000000, 9, "f\tAnn\tHi");
    ScopedWindowSystem guard(client.desktop);
    for (auto _ : state)
        RemoveDuplicateMail(0, false);
}
BENCHMARK(BM_DuplicateSweepOfClaimedBillion)->Unit(benchmark::kMillisecond);

void BM_ListOfTwentyClaiming16M(benchmark::State& state) {
    LyingMailbox client(20, 1 << 24, "f\tBob\tHi");
    ScopedWindowSystem guard(client.desktop);
    std::int32_t listed = 0;
    for (auto _ : state) {
        CountedList list;
        ListMailTab1(list);
        listed = list.ItemCount();
    }
    state.counters["listed"] = listed;
}
BENCHMARK(BM_ListOfTwentyClaiming16M)->Unit(benchmark::kMillisecond);

// A lower-case letter, a to z, for `n`.
std::u16string Letter(int n) {
    return std::u16string(1, static_cast<char16_t>(u'a' + n % 26));
}

void BM_ScreenNameCheckOf16000Names(benchmark::State& state) {
    // The probe's recipients are "*" and 16,000 names the service does not know, all listed by the Error
    // window, about half a megabyte of text.
    std::u16string names;
    for (int i = 0; i < 16000; ++i)
        names +=
            (i == 0 ? u"" : u", ") + std::u16string(u"Nobody") + Letter(i) + Letter(i / 26) + Letter(i / 676);
    bool exists = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto desktop = std::make_unique<Sim::SimWindowSystem>();
        auto host = std::make_unique<FakeClient::SimClientHost>(*desktop);
        auto client = std::make_unique<FakeClient::ClientModel>(*host);
        ScopedWindowSystem guard(*desktop);
        state.ResumeTiming();
        exists = ScreenNameExists(names);
        state.PauseTiming();
        client.reset();
        host.reset();
        desktop.reset();
        state.ResumeTiming();
    }
    state.counters["exists"] = exists ? 1 : 0;
}
BENCHMARK(BM_ScreenNameCheckOf16000Names)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace AolAutomation
