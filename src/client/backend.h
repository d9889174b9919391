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
    explicit ScopedWindowSystem(WindowSystem& windowSystem);
    ~ScopedWindowSystem();
    ScopedWindowSystem(const ScopedWindowSystem&) = delete;
    ScopedWindowSystem& operator=(const ScopedWindowSystem&) = delete;

  private:
    WindowSystem* previous_;
    double previousLimit_;
};

inline constexpr double kDefaultWaitLimitSeconds = 60.0;

// How long any wait of the library may last before it gives up with its "nothing happened" result.
double WaitLimitSeconds();
void SetWaitLimitSeconds(double seconds);

}  // namespace AolAutomation
