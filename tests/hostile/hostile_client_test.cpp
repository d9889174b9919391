// Every public routine against a client that lies: the client double with a room, an instant message and
// the mailbox open, seen through the lying decorator, each run with its own seed and plan of lies and with
// arguments drawn from the same seed. Each routine must end within its wait limits plus a small margin on
// the virtual clock and keep what it allocates within a bound; a routine that does not is stopped and
// reported with the seed that repeats it.
//
// Each routine must also end within a budget of real time, however long the texts the client claims: a
// read believes no caption or list entry past 65,536 characters and no text past 1 Mi, so no walk of the
// client's windows can be stretched into minutes. The default run takes a fixed set of seeds, some of them
// with long texts, and every routine once more against a client whose every next lookup answers the same
// window again, and against one whose next lookups walk round two or three windows in turn. By hand:
// AOL_HOSTILE_SEEDS=N runs N seeds, AOL_HOSTILE_FIRST_SEED=S starts at S, AOL_HOSTILE_ROUTINE=Name runs one
// routine only, AOL_HOSTILE_VERBOSE=1 names each routine as it starts, AOL_HOSTILE_LONG_TEXTS=1 gives every
// seed long texts, AOL_HOSTILE_HUGE_MAIL_COUNTS=1 lets mail lists claim 10^9 entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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
// The real time a routine may take, whatever the client says, counted as the thread's processor time (a
// stall is work, and time the machine gives other processes is not the routine's); past it by this much
// more it is stopped. A bound against stalls, well above what any routine takes here: the
// slowest, the popup-menu wait, which delivers nothing and so moves the virtual clock by its clock reads
// only, took 0.9 s in the debug build and 2 s under the sanitizers, which get three times the budget.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kRealSecondsBudget = 15;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kRealSecondsBudget = 15;
#else
constexpr double kRealSecondsBudget = 5;
#endif
#else
constexpr double kRealSecondsBudget = 5;
#endif
constexpr double kStopAfterRealSeconds = 10;
// What a routine may hold at once beyond what was live before it: the longest text a read believes
// (2^20 characters) in both encodings, and a mail list's characters of one call (2^22) as the program's
// list holds them, with room to spare.
constexpr std::size_t kMemoryBound = std::size_t{32} << 20;
constexpr std::uint64_t kDefaultSeeds = 8;
// Of the default seeds, the first so many tell long texts.
constexpr std::uint64_t kDefaultLongTextSeeds = 2;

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
        for (const WindowHandle child : desktop.Windows().Children(parent)) {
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
    double realSeconds = 0;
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
        const double start = desktop_.Clock().SteadyNow();
        const auto realStart = Testing::ThreadCpuClock::now();
        hostile_.SetDeadline(start + allowedSeconds + kStopAfterSeconds,
                             kRealSecondsBudget + kStopAfterRealSeconds);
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
        run.realSeconds = std::chrono::duration<double>(Testing::ThreadCpuClock::now() - realStart).count();
        run.seconds = desktop_.Clock().SteadyNow() - start;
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

// How a set of runs draws its plans and arguments.
struct RunOptions {
    std::uint64_t firstSeed = 1;
    std::uint64_t seeds = kDefaultSeeds;
    // Seeds below this one tell long texts.
    std::uint64_t longTextsBelow = 1 + kDefaultLongTextSeeds;
    bool hugeMailCounts = false;
    // An honest client but for the lookups after a window, which answer that window again; every number
    // argument but time is 2147483647 in the first seed's runs (the longest chain of lookups asked for).
    bool sameWindowAgain = false;
    // Likewise, but the lookups after a window walk round this many windows in turn, from the first window
    // in seed 1's runs, from the second in seed 2's and so on, and lists claim 2^31 - 1 entries, their own
    // over again.
    int windowsInTurn = 0;
};

// The slowest run seen, in real time, for the report at the end.
struct Slowest {
    double realSeconds = 0;
    std::string what;
    std::uint64_t calls = 0;
};

// Runs every routine of aolctl's table (or the one named) once per seed and checks each run's time on
// both clocks and its memory; gives how many lies were told.
std::uint64_t RunRoutines(const RunOptions& options, Slowest& slowest) {
    const char* only = std::getenv("AOL_HOSTILE_ROUTINE");
    const bool verbose = std::getenv("AOL_HOSTILE_VERBOSE") != nullptr;
    const std::vector<AolCtl::Routine>& routines = AolCtl::Routines();
    std::uint64_t lies = 0;
    for (std::uint64_t seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        for (std::size_t index = 0; index < routines.size(); ++index) {
            const AolCtl::Routine& routine = routines[index];
            if (only != nullptr && routine.name != only) continue;
            const std::uint64_t runSeed = seed * 1000 + index;
            const bool circling = options.sameWindowAgain || options.windowsInTurn >= 2;
            LiePlan plan = circling ? LiePlan{} : Testing::DrawPlan(runSeed);
            plan.longTexts = !circling && seed < options.longTextsBelow;
            plan.hugeCounts = options.hugeMailCounts || routine.group != AolCtl::Group::Mail;
            plan.sameWindowAgain = options.sameWindowAgain;
            plan.windowsInTurn = options.windowsInTurn;
            plan.ringStart = static_cast<int>((seed - 1) % 4);
            HostileGround ground(plan, runSeed);
            std::mt19937_64 random(runSeed);
            std::vector<std::string> words;
            for (const AolCtl::Param& param : routine.params) {
                const bool longest = circling && seed == options.firstSeed &&
                                     param.kind == AolCtl::ArgKind::Number && param.name != "seconds";
                words.push_back(longest ? "2147483647"
                                        : Word(param.kind, param.name, random, ground.Windows()));
            }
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
            if (run.realSeconds > slowest.realSeconds) slowest = {run.realSeconds, repeat, run.calls};
            EXPECT_FALSE(outcome.badArgument.has_value()) << repeat << ": " << outcome.why;
            EXPECT_EQ(run.stopped, "") << repeat;
            EXPECT_LE(run.seconds, allowed) << repeat;
            EXPECT_LE(run.realSeconds, kRealSecondsBudget) << repeat;
            EXPECT_LE(run.peakBytes, kMemoryBound) << repeat;
        }
    }
    return lies;
}

void Report(const Slowest& slowest) {
    std::printf("slowest in real time: %.3f s, %llu calls, %s\n", slowest.realSeconds,
                static_cast<unsigned long long>(slowest.calls), slowest.what.c_str());
}

TEST(HostileClientTest, EveryRoutineEndsWithinItsWaitsAndItsMemoryBoundWhateverTheClientSays) {
    RunOptions options;
    options.firstSeed = FromEnvironment("AOL_HOSTILE_FIRST_SEED", 1);
    options.seeds = FromEnvironment("AOL_HOSTILE_SEEDS", kDefaultSeeds);
    // Long texts make a walk over windows read captions of 65,536 characters at each of its steps; the
    // default run gives them to its first seeds, the others claim 4096 at most.
    options.longTextsBelow = std::getenv("AOL_HOSTILE_LONG_TEXTS") != nullptr
                                 ? options.firstSeed + options.seeds
                                 : std::max<std::uint64_t>(options.firstSeed, 1 + kDefaultLongTextSeeds);
    // The mail lists read up to their bound of 65,536 entries, each at the cost of a delivery, which the
    // virtual clock counts as 10 ms: a list that claims 10^9 ends, but some 11 virtual minutes later, past
    // what this run allows a routine. So the default run gives mail routines counts of 64 at most, and the
    // bound itself is tested in tests/mail/hostile_mail_test.cpp.
    options.hugeMailCounts = std::getenv("AOL_HOSTILE_HUGE_MAIL_COUNTS") != nullptr;
    Slowest slowest;
    const std::uint64_t lies = RunRoutines(options, slowest);
    Report(slowest);
    // The client did lie.
    EXPECT_GT(lies, 0u);
}

// Every loop over the client's answers has a bound of its own: with every next lookup answering the window
// it started after, no walk, chain of lookups or page walk goes on, whatever position or page is asked for.
TEST(HostileClientTest, EveryRoutineEndsWhenEveryNextLookupGivesTheSameWindowAgain) {
    RunOptions options;
    options.seeds = 2;
    options.sameWindowAgain = true;
    Slowest slowest;
    RunRoutines(options, slowest);
    Report(slowest);
}

// Nor does a walk inside another: with the lookups after a window walking round two windows, a walk never
// runs out and no window follows itself, so only a bound on all the lookups of one call, the member list's
// entries each asking for the user's name among them, keeps a routine to its waits.
TEST(HostileClientTest, EveryRoutineEndsWhenTheNextLookupsWalkRoundTwoWindows) {
    // Seed 2: the ring starts at the second window, so the room is in it and the Welcome window is not.
    RunOptions options;
    options.firstSeed = FromEnvironment("AOL_HOSTILE_FIRST_SEED", 2);
    options.seeds = FromEnvironment("AOL_HOSTILE_SEEDS", 1);
    options.windowsInTurn = 2;
    Slowest slowest;
    RunRoutines(options, slowest);
    Report(slowest);
}

// The same with a ring of three, once, with the longest positions and pages.
TEST(HostileClientTest, EveryRoutineEndsWhenTheNextLookupsWalkRoundThreeWindows) {
    RunOptions options;
    options.firstSeed = FromEnvironment("AOL_HOSTILE_FIRST_SEED", 1);
    options.seeds = FromEnvironment("AOL_HOSTILE_SEEDS", 1);
    options.windowsInTurn = 3;
    Slowest slowest;
    RunRoutines(options, slowest);
    Report(slowest);
}

// The harness itself: a routine that never ends is stopped at its deadline, one that takes memory without
// end is stopped at the bound, and both are told apart from one that ends; real time is measured apart.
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

    // Real time is measured apart from the virtual clock: a routine held up by work outside the window
    // system shows on the one and not on the other.
    const RunRecord held = ground.Measure(
        [] {
            const auto start = Testing::ThreadCpuClock::now();
            while (Testing::ThreadCpuClock::now() - start < std::chrono::milliseconds(200)) {
            }
        },
        kMarginSeconds);
    EXPECT_EQ(held.stopped, "");
    EXPECT_GE(held.realSeconds, 0.2);
    EXPECT_LT(held.seconds, 0.01);

    const RunRecord waits =
        ground.Measure([] { WaitUntil([] { return false; }); }, kWaitLimit + kMarginSeconds);
    EXPECT_EQ(waits.stopped, "");
    EXPECT_NEAR(waits.seconds, kWaitLimit, 0.05);
    EXPECT_LT(waits.peakBytes, std::size_t{1} << 20);
}

}  // namespace
}  // namespace AolAutomation
