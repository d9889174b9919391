#pragma once
// A window system that lies, for the hostile-client harness: over any other window system, it answers
// with wrong lengths, counts, texts, handles, memory and metrics, and makes windows vanish or change
// places in the middle of a routine, all drawn from a seed so that a run can be repeated. The clocks,
// delivery and waits stay honest: a routine's time is measured on them.
//
// Each kind of lie has its own rate, chosen per run from the seed: never, now and then, often, or always;
// a lie is either drawn afresh each time or the same one every time (a client that lies consistently).
// Past a deadline on the steady clock, or past a number of calls no routine needs, the next call throws
// HostileDeadline, so a routine that would not end is stopped; the calls made as it unwinds then pass.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/forwarding_window_system.h"
#include "support/thread_cpu_clock.h"

namespace AolAutomation::Testing {

// What the harness throws through a routine that is still running past its deadline.
struct HostileDeadline : std::runtime_error {
    HostileDeadline() : std::runtime_error("still running past the deadline") {}
};

// The kinds of lies.
enum class Lie {
    Handles,  // a lookup gives a wrong window: another, a never-made one, a gone one, the one it started
              // after
    Order,    // a lookup from the first child skips the first match, as if the windows changed places
    Vanish,   // a window seen before is gone from now on: every call about it answers as for no window
    Lengths,  // text lengths (caption, WM_GETTEXTLENGTH, LB_GETTEXTLEN)
    Counts,   // item counts (LB_GETCOUNT, menu items)
    Texts,    // copied texts: any bytes in the buffer, any count returned
    Memory,   // another process's memory: any bytes, any count read, refusals
    Metrics,  // screen metrics, dots per inch, the cursor
    Results,  // other answers: check states, item data, visibility, owners, menus
};
inline constexpr std::size_t kLieKinds = 9;

// How one kind of lie is told in a run.
struct LieRule {
    double rate = 0;      // the chance that a call of this kind lies
    bool sticky = false;  // the same lie every time
    std::int64_t stickyPick = 0;
};

// The rules of a run, drawn from its seed.
struct LiePlan {
    LieRule rules[kLieKinds];
    // Whether lengths may claim long texts: the longest caption and the longest text a read believes
    // (2^16 and 2^20 characters) and 2^24 past both; otherwise they claim 4096 at most beyond the truth.
    bool longTexts = false;
    // Whether counts may claim 10^9, 2^31 - 1 and 65,537 items; otherwise 64 at most.
    bool hugeCounts = true;
    // Whether every lookup that starts after a window answers that same window again, as if it were its
    // own next sibling: a walk or a chain of lookups that trusts it never moves on.
    bool sameWindowAgain = false;
    // When 2 or more: every lookup that starts after a window walks round a ring of that many windows (the
    // matches from `ringStart` on, never-made handles where there are fewer), A, B, A, B ..., so no window
    // follows itself and yet a walk never runs out; with huge counts, every list claims 2^31 - 1 entries
    // and answers past its end with its entries over again.
    int windowsInTurn = 0;
    // The ring's first window: the match so many after the first, so that different runs leave different
    // windows out of it.
    int ringStart = 0;
    std::string Describe() const;
};
LiePlan DrawPlan(std::uint64_t seed);

class HostileWindowSystem final : public ForwardingWindowSystem {
  public:
    HostileWindowSystem(WindowSystem& inner, const LiePlan& plan, std::uint64_t seed);

    // Calls after `steadySeconds` on the steady clock, or after `realSeconds` of the thread's processor time
    // from now, throw HostileDeadline.
    void SetDeadline(double steadySeconds, double realSeconds = 1e9) {
        deadline_ = steadySeconds;
        realDeadline_ =
            Testing::ThreadCpuClock::now() + std::chrono::duration_cast<Testing::ThreadCpuClock::duration>(
                                                 std::chrono::duration<double>(std::min(realSeconds, 1e9)));
        stopped_ = false;
    }
    // How many calls came and how many of them lied.
    std::uint64_t Calls() const { return calls_; }
    std::uint64_t Lies() const { return lies_; }

    WindowHandle FindWindowA(MatchText className, MatchText caption) override;
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override;
    std::int32_t GetWindowTextLengthA(WindowHandle window) override;
    std::int32_t GetWindowTextA(WindowHandle window, std::span<char> buffer) override;
    std::int32_t GetClassNameA(WindowHandle window, std::span<char> buffer) override;
    bool IsWindowVisible(WindowHandle window) override;
    std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) override;
    std::int32_t SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) override;
    std::int32_t SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                  const std::string& text) override;
    std::int32_t SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                    std::span<char> buffer) override;
    bool PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                      std::int32_t lParam) override;
    MenuHandle GetMenu(WindowHandle window) override;
    MenuHandle GetSubMenu(MenuHandle menu, std::int32_t position) override;
    std::int32_t GetMenuItemCount(MenuHandle menu) override;
    std::uint32_t GetMenuItemID(MenuHandle menu, std::int32_t position) override;
    std::int32_t GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                std::uint32_t flags) override;
    bool GetCursorPos(Point& point) override;
    bool SetCursorPos(std::int32_t x, std::int32_t y) override;
    std::int32_t GetSystemMetrics(std::int32_t index) override;
    std::int32_t ScreenDotsPerInch() override;
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                      std::int32_t cx, std::int32_t cy, std::uint32_t flags) override;
    bool ShowWindow(WindowHandle window, std::int32_t command) override;
    ProcessHandle OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) override;
    bool ReadProcessMemory(ProcessHandle process, std::uint32_t address, std::span<std::uint8_t> buffer,
                           std::uint32_t* bytesRead) override;
    void DeliverPendingMessages() override;
    bool WaitForMessage(double seconds) override;
    double SteadySeconds() override;

  private:
    // Counts the call, throws past the deadline, and now and then makes a window seen before vanish.
    void Enter();
    void Stop();
    // Whether this call of the kind lies; when it does, `pick` is the lie to tell, from 0.
    bool Lies(Lie kind, std::int64_t& pick);
    std::int64_t Draw(std::int64_t below);
    bool Gone(std::uint32_t handle) const { return gone_.count(handle) != 0; }
    WindowHandle Seen(WindowHandle window);
    std::int32_t LyingLength(std::int32_t honest, std::int64_t pick);
    std::int32_t LyingCount(std::int32_t honest, std::int64_t pick);
    std::int32_t LyingCopy(std::span<char> buffer, std::int32_t honest, std::int64_t pick);
    WindowHandle InTurn(WindowHandle parent, WindowHandle after, MatchText className, MatchText caption);

    LiePlan plan_;
    std::mt19937_64 random_;
    double deadline_ = 1e300;
    Testing::ThreadCpuClock::time_point realDeadline_ = Testing::ThreadCpuClock::time_point::max();
    bool stopped_ = false;
    std::uint64_t calls_ = 0;
    std::uint64_t lies_ = 0;
    std::vector<WindowHandle> seen_;
    std::set<WindowHandle> seenSet_;
    std::set<std::uint32_t> gone_;
};

}  // namespace AolAutomation::Testing
