// Windows' desktop layer as the desktop helpers' default: kernel32's files and settings files, winmm's
// sound.

#include "desktop/platform_desktop.h"
#include "platform/win32/win32_desktop_system.h"

namespace AolAutomation {

DesktopSystem& PlatformDesktop() {
    static Win32::Win32DesktopSystem desktop;
    return desktop;
}

}  // namespace AolAutomation
