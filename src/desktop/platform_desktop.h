#pragma once
// The platform's own desktop: what Desk() gives while no desktop is installed, so the desktop helpers read
// and write real files with no set-up. Each platform's desktop layer defines it (platform/posix on Linux,
// platform/win32 on Windows), and the library's target links that layer, so a program gets it without
// asking; the library itself names no platform.

#include "desktop/desktop_system.h"

namespace AolAutomation {

// The platform's desktop, made on the first call and kept until the program ends.
DesktopSystem& PlatformDesktop();

}  // namespace AolAutomation
