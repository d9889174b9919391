#pragma once
// The slot through which the desktop helpers reach the platform's files, settings files and sound: the
// second and last process-wide slot of the library, beside the window system's. The helpers keep the
// signatures callers know (a path, a text box), so the platform comes through a slot rather than an
// argument; everything behind it is an ordinary object, so each test installs a fresh one.

#include "desktop/desktop_system.h"

namespace AolAutomation {

// The installed desktop; with none installed, the platform's own (PlatformDesktop()): real files, settings
// files and sound.
DesktopSystem& Desk();

// Installs a desktop for the lifetime of the guard and puts the previous one back after.
class ScopedDesktopSystem {
  public:
    // Installs desktop, keeping the one installed before; the caller keeps desktop alive until the guard
    // ends.
    explicit ScopedDesktopSystem(DesktopSystem& desktop);
    // Puts back the desktop that was installed before (none, when there was none).
    ~ScopedDesktopSystem();
    ScopedDesktopSystem(const ScopedDesktopSystem&) = delete;
    ScopedDesktopSystem& operator=(const ScopedDesktopSystem&) = delete;

  private:
    DesktopSystem* previous_;
};

}  // namespace AolAutomation
