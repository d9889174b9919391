// Every public routine against a client that lies: the client double with a room, an instant message and
// the mailbox open, seen through the lying decorator, each run with its own seed and plan of lies and with
// arguments drawn from the same seed. Each routine must end within its wait limits plus a small margin on
// the virtual clock and keep what it allocates within a bound; a routine that does not is stopped and
// reported with the seed that repeats it.
//
// The default run takes a fixed set of seeds. By hand: AOL_HOSTILE_SEEDS=N runs N seeds,
// AOL_HOSTILE_FIRST_SEED=S starts at S, AOL_HOSTILE_ROUTINE=Name runs one routine only,
// AOL_HOSTILE_VERBOSE=1 names each routine as it starts, AOL_HOSTILE_LONG_TEXTS=1 lets lengths claim 2^24,
// AOL_HOSTILE_HUGE_MAIL_COUNTS=1 lets mail lists claim 10^9 entries.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "apps/aolctl/client_state.h"
#include "apps/aolctl/routine_table.h"
#include "client/backend.h"
#include "client/wait.h"
#include "desktop/desktop_backend.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "hostile/allocation_meter.h"
#include "platform/sim/sim_window_system.h"
#include "support/hostile_window_system.h"
#include "support/memory_desktop_system.h"

namespace AolAutomation {
namespace {

using Testing::HostileDeadline;
using Testing::HostileWindowSystem;
using Testing::LiePlan;
namespace Meter = Testing::AllocationMeter;

constexpr double kWaitLimit = 0.5;
// What a routine may take beyond its waits: the steps of its loops and the client's delays.
constexpr double kMarginSeconds = 1.5;
// Past its allowance by this much a routine is stopped.
constexpr double kStopAfterSeconds = 30;
// What a routine may hold at once beyond what was live before it: the longest text a window may report
// (2^24 bytes) in both encodings, with room to spare.
constexpr std::size_t kMemoryBound = std::size_t{128} << 20;
constexpr std::uint64_t kDefaultSeeds = 6;

// Routines that wait for more than one thing in a row, each wait up to the limit, or whose own arguments
// are time: how many wait limits and how many more seconds they may take.
struct Allowance {
    int waits = 1;
    double seconds = 0;
};

Allowance AllowanceOf(std::string_view routine) {
    static const std::map<std::string_view, Allowance> allowances = {
        // one second a line between lines, at most four lines here
        {"ChatScroll", {1, 4}},
        // the seconds it is given, at most 2 here
        {"Pause", {0, 2}},
        // a delivery per step of the slide: from 100,000 twips off the screen, some 4 s
        {"SlideDown", {0, 5}},
        {"SlideUp", {0, 5}},
        {"SlideLeft", {0, 5}},
        {"SlideRight", {0, 5}},
    };
    const auto found = allowances.find(routine);
    return found == allowances.end() ? Allowance{} : found->second;
}

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text == nullptr || *text == '\0' ? otherwise : std::strtoull(text, nullptr, 10);
}

// Every window of the desktop, parents before children.
std::vector<WindowHandle> AllWindows(const Sim::SimWindowSystem& desktop) {
    std::vector<WindowHandle> windows;
    std::vector<WindowHandle> parents = {0};
    while (!parents.empty()) {
        const WindowHandle parent = parents.back();
        parents.pop_back();
        for (const WindowHandle child : desktop.Children(parent)) {
            windows.push_back(child);
            parents.push_back(child);
        }
    }
    return windows;
}

template <typename T, std::size_t N>
T Any(std::mt19937_64& random, const T (&values)[N]) {
    return values[random() % N];
}

// A word for an argument, as the command line would give it.
std::string Word(AolCtl::ArgKind kind, std::string_view name, std::mt19937_64& random,
                 const std::vector<WindowHandle>& windows) {
    using AolCtl::ArgKind;
    switch (kind) {
        case ArgKind::Text:
        case ArgKind::InOutText: {
            const char* texts[] = {"",
                                   "Bob",
                                   "Town Square",
                                   "Idler",
                                   "aol://2719:2-2-x",
                                   "a\rb\rc",
                                   "\xC3\xA9t\xC3\xA9",
                                   "\xE4\xB8\xAD",
                                   "  ",
                                   "\t"};
            if (random() % 8 == 0)
                return std::string(300 + random() % 900, static_cast<char>('a' + random() % 26));
            return Any(random, texts);
        }
        case ArgKind::Number: {
            if (name == "seconds") return std::to_string(static_cast<int>(random() % 4) - 1);
            const char* numbers[] = {"-2147483648", "-1", "0",          "1",         "2",
                                     "3",           "7",  "2147483647", "1000000000"};
            return Any(random, numbers);
        }
        case ArgKind::Bool:
            return random() % 2 == 0 ? "true" : "false";
        case ArgKind::Handle: {
            if (!windows.empty() && random() % 3 != 0)
                return std::to_string(windows[random() % windows.size()]);
            const char* handles[] = {"0", "0x7FFF1234", "0xFFFFFFFF"};
            return Any(random, handles);
        }
        case ArgKind::Keys: {
            const char* keys[] = {"13", "40,40,13", "39,13", "65535"};
            return Any(random, keys);
        }
        case ArgKind::List:
        case ArgKind::Combo: {
            const char* items[] = {"", "Bob", "a\nb\nc"};
            return Any(random, items);
        }
        case ArgKind::TextBox:
            return random() % 2 == 0 ? "" : "x";
        case ArgKind::Form: {
            const char* edges[] = {"0,0", "-100000,100000", "5000,-7000", "20000,20000"};
            return Any(random, edges);
        }
    }
    return "";
}

// What one run of one routine did.
struct RunRecord {
    double seconds = 0;
    std::size_t peakBytes = 0;
    std::string stopped;  // why it was stopped; empty when it ended by itself
    std::uint64_t calls = 0;
    std::uint64_t lies = 0;
};

// The client and everything around it for one run, the library installed on the lying decorator.
class HostileGround {
  public:
    HostileGround(const LiePlan& plan, std::uint64_t seed)
        : host_(desktop_),
          client_(host_),
          hostile_(desktop_, plan, seed),
          windows_(Open()),
          guard_(hostile_),
          files_guard_(files_) {
        SetWaitLimitSeconds(kWaitLimit);
    }

    const std::vector<WindowHandle>& Windows() const { return windows_; }

    // Runs `call` with `allowedSeconds` on the virtual clock and the memory bound.
    RunRecord Measure(const std::function<void()>& call, double allowedSeconds) {
        RunRecord run;
        const double start = desktop_.SteadyNow();
        hostile_.SetDeadline(start + allowedSeconds + kStopAfterSeconds);
        const std::size_t before = Meter::LiveBytes();
        Meter::Reset(before + 2 * kMemoryBound);
        try {
            call();
        } catch (const HostileDeadline&) {
            run.stopped = "still running";
        } catch (const std::bad_alloc&) {
            run.stopped = "out of memory";
        }
        run.peakBytes = Meter::PeakBytes() - before;
        Meter::Reset(0);
        hostile_.SetDeadline(1e300);
        run.seconds = desktop_.SteadyNow() - start;
        run.calls = hostile_.Calls();
        run.lies = hostile_.Lies();
        return run;
    }

  private:
    std::vector<WindowHandle> Open() {
        AolCtl::ClientState state;
        state.mailbox = true;
        state.im = true;
        AolCtl::ApplyClientState(client_, state);
        desktop_.DeliverPendingMessages();
        return AllWindows(desktop_);
    }

    Sim::SimWindowSystem desktop_;
    FakeClient::SimClientHost host_;
    FakeClient::ClientModel client_;
    HostileWindowSystem hostile_;
    std::vector<WindowHandle> windows_;
    ScopedWindowSystem guard_;
    Testing::MemoryDesktopSystem files_;
    ScopedDesktopSystem files_guard_;
};

std::string Quoted(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        std::string shown;
        for (const char c : word.substr(0, 40))
            shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        text += " \"" + shown + (word.size() > 40 ? "...\"" : "\"");
    }
    return text;
}

TEST(HostileClientTest, EveryRoutineEndsWithinItsWaitsAndItsMemoryBoundWhateverTheClientSays) {
    const std::uint64_t first = FromEnvironment("AOL_HOSTILE_FIRST_SEED", 1);
    const std::uint64_t seeds = FromEnvironment("AOL_HOSTILE_SEEDS", kDefaultSeeds);
    const char* only = std::getenv("AOL_HOSTILE_ROUTINE");
    const bool verbose = std::getenv("AOL_HOSTILE_VERBOSE") != nullptr;
    // Lengths of 2^24 make the walks over windows read 65,536 captions of 16 MiB each, which no run can
    // wait for (left open, see LiePlan::longTexts); the default run claims 4096 bytes at most.
    const bool longTexts = std::getenv("AOL_HOSTILE_LONG_TEXTS") != nullptr;
    // The mail lists read up to their bound of 65,536 entries, each at the cost of a delivery, which the
    // virtual clock counts as 10 ms: a list that claims 10^9 ends, but some 11 virtual minutes later, past
    // what this run allows a routine. So the default run gives mail routines counts of 64 at most, and the
    // bound itself is tested in tests/mail/hostile_mail_test.cpp.
    const bool hugeMailCounts = std::getenv("AOL_HOSTILE_HUGE_MAIL_COUNTS") != nullptr;
    const std::vector<AolCtl::Routine> routines = AolCtl::Routines();
    std::uint64_t lies = 0;
    for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
        for (std::size_t index = 0; index < routines.size(); ++index) {
            const AolCtl::Routine& routine = routines[index];
            if (only != nullptr && routine.name != only) continue;
            const std::uint64_t runSeed = seed * 1000 + index;
            LiePlan plan = Testing::DrawPlan(runSeed);
            plan.longTexts = longTexts;
            plan.hugeCounts = hugeMailCounts || routine.group != "mail";
            HostileGround ground(plan, runSeed);
            std::mt19937_64 random(runSeed);
            std::vector<std::string> words;
            for (const AolCtl::Param& param : routine.params)
                words.push_back(Word(param.kind, param.name, random, ground.Windows()));
            if (verbose)
                std::fprintf(stderr, "%s seed %llu\n", std::string(routine.name).c_str(),
                             static_cast<unsigned long long>(seed));
            const Allowance allowance = AllowanceOf(routine.name);
            const double allowed = allowance.waits * kWaitLimit + allowance.seconds + kMarginSeconds;
            AolCtl::Outcome outcome;
            const RunRecord run = ground.Measure([&] { outcome = routine.invoke(words); }, allowed);
            lies += run.lies;
            const std::string repeat =
                "AOL_HOSTILE_FIRST_SEED=" + std::to_string(seed) +
                " AOL_HOSTILE_SEEDS=1 AOL_HOSTILE_ROUTINE=" + std::string(routine.name) + " (" +
                plan.Describe() + ";" + Quoted(words) + ")";
            EXPECT_FALSE(outcome.badArgument.has_value()) << repeat << ": " << outcome.why;
            EXPECT_EQ(run.stopped, "") << repeat;
            EXPECT_LE(run.seconds, allowed) << repeat;
            EXPECT_LE(run.peakBytes, kMemoryBound) << repeat;
        }
    }
    // The client did lie.
    EXPECT_GT(lies, 0u);
}

// The harness itself: a routine that never ends is stopped at its deadline, one that takes memory without
// end is stopped at the bound, and both are told apart from one that ends.
TEST(HostileClientTest, TheHarnessStopsWhatWouldNotEndAndWhatWouldTakeAllMemory) {
    LiePlan honest;
    HostileGround ground(honest, 1);
    const RunRecord never = ground.Measure(
        [] {
            while (true)
                DeliverMessages();
        },
        3);
    EXPECT_EQ(never.stopped, "still running");
    EXPECT_NEAR(never.seconds, 3 + kStopAfterSeconds, 0.05);

    const RunRecord greedy = ground.Measure(
        [] {
            std::vector<std::string> held;
            while (true)
                held.emplace_back(std::size_t{1} << 20, 'x');
        },
        3);
    EXPECT_EQ(greedy.stopped, "out of memory");
    EXPECT_GT(greedy.peakBytes, kMemoryBound);

    const RunRecord waits =
        ground.Measure([] { WaitUntil([] { return false; }); }, kWaitLimit + kMarginSeconds);
    EXPECT_EQ(waits.stopped, "");
    EXPECT_NEAR(waits.seconds, kWaitLimit, 0.05);
    EXPECT_LT(waits.peakBytes, std::size_t{1} << 20);
}

}  // namespace
}  // namespace AolAutomation
