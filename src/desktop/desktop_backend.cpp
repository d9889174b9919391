#include "desktop/desktop_backend.h"

#include "desktop/null_desktop_system.h"

namespace AolAutomation {

namespace {

DesktopSystem*& TheSlot() {
    static DesktopSystem* slot = nullptr;
    return slot;
}

}  // namespace

DesktopSystem& Desk() {
    if (TheSlot() == nullptr) {
        static NullDesktopSystem none;
        return none;
    }
    return *TheSlot();
}

ScopedDesktopSystem::ScopedDesktopSystem(DesktopSystem& desktop) : previous_(TheSlot()) {
    TheSlot() = &desktop;
}

ScopedDesktopSystem::~ScopedDesktopSystem() {
    TheSlot() = previous_;
}

}  // namespace AolAutomation
