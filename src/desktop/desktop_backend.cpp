#include "desktop/desktop_backend.h"

#include "desktop/platform_desktop.h"

namespace AolAutomation {

namespace {

DesktopSystem*& TheSlot() {
    static DesktopSystem* slot = nullptr;
    return slot;
}

}  // namespace

DesktopSystem& Desk() {
    if (TheSlot() == nullptr) return PlatformDesktop();
    return *TheSlot();
}

ScopedDesktopSystem::ScopedDesktopSystem(DesktopSystem& desktop) : previous_(TheSlot()) {
    TheSlot() = &desktop;
}

ScopedDesktopSystem::~ScopedDesktopSystem() {
    TheSlot() = previous_;
}

}  // namespace AolAutomation
