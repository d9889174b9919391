#pragma once
// The one process-wide slot through which the library's free functions reach the window system,
// the library-wide wait limit that bounds every wait, and the walk budget of the call running.

#include <cstdint>

#include "client/window_system.h"

namespace AolAutomation {

// The installed window system; with none installed, a desktop with no windows at all.
WindowSystem& Win();

// Installs a window system for the lifetime of the guard and puts the previous one back after.
class ScopedWindowSystem {
  public:
    // Installs `windowSystem`, which must outlive the guard; the wait limit as it stands now comes back
    // when the guard ends.
    explicit ScopedWindowSystem(WindowSystem& windowSystem);
    // Puts back the window system and the wait limit that were in the slot before.
    ~ScopedWindowSystem();
    // Not copyable: each guard puts back what it found once.
    ScopedWindowSystem(const ScopedWindowSystem&) = delete;
    ScopedWindowSystem& operator=(const ScopedWindowSystem&) = delete;

  private:
    WindowSystem* previous_;
    double previousLimit_;
};

// The wait limit before any is set, in seconds.
inline constexpr double kDefaultWaitLimitSeconds = 60.0;

// The longest wait limit a caller may set, in seconds: a day. No wait of the library is unbounded.
inline constexpr double kLongestWaitLimitSeconds = 86400.0;

// How long any wait of the library may last, in seconds, before it gives up with its "nothing happened"
// result.
double WaitLimitSeconds();
// Sets the wait limit, in seconds. A negative value, minus infinity too, counts as 0; NaN, which names no
// time, sets the default. A value past kLongestWaitLimitSeconds, infinity among them, sets that longest
// limit, so no call leaves a wait without an end, and a caller asking for "as long as it takes" never keeps
// a shorter limit set before.
void SetWaitLimitSeconds(double seconds);

// The most lookups one walk over the client's windows or list entries makes, far above any real client's
// count: a client that keeps reordering or adding windows, or lies about a count, cannot stretch a walk
// past it. Walks never sleep and never read the wait limit.
inline constexpr std::int32_t kMostWalkSteps = 65536;

// The lookups of one call, shared by every walk inside it: a walk run for each step of another (the user's
// name asked for each member of a room) takes from the same kMostWalkSteps, so a client that leads walks
// round in circles cannot multiply one bound by another. The first budget made opens the call's, later
// ones made inside it join that one, and the one that opened it closes it. A wait gives each of its passes
// kMostWalkSteps of its own, so an honest client can be watched for as long as the wait lasts; once any
// walk or pass has been refused a lookup, the budget is spent for the rest of the call, every walk ends
// at once and every wait gives up: no real client ever gets there.
class WalkBudget {
  public:
    WalkBudget();
    ~WalkBudget();
    WalkBudget(const WalkBudget&) = delete;
    WalkBudget& operator=(const WalkBudget&) = delete;

    // Takes one lookup from the open budget; false when none is left, and from then on. With no budget
    // open it always gives one: the lookup is a walk of its own.
    static bool Take();
    // Whether a lookup has been refused in the open call.
    static bool Spent();

    // A wait's pass: kMostWalkSteps lookups of its own while it lasts, the call's count as it was after.
    class Pass {
      public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

      private:
        std::int32_t saved_;
    };

  private:
    bool opened_;
};

}  // namespace AolAutomation
