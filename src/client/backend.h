#pragma once
// The one process-wide slot through which the library's free functions reach the window system,
// and the library-wide wait limit that bounds every wait.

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

}  // namespace AolAutomation
