// Linux's desktop layer as the desktop helpers' default: real files, settings files and sound.

#include "desktop/platform_desktop.h"
#include "platform/posix/posix_desktop_system.h"

namespace AolAutomation {

DesktopSystem& PlatformDesktop() {
    static Posix::PosixDesktopSystem desktop;
    return desktop;
}

}  // namespace AolAutomation
