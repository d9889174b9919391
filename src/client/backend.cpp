#include "client/backend.h"

#include <algorithm>

#include <cmath>

#include "client/null_window_system.h"

namespace AolAutomation {

namespace {

// The slot: the installed window system and the wait limit that goes with it.
struct Slot {
    WindowSystem* windowSystem = nullptr;
    double waitLimitSeconds = kDefaultWaitLimitSeconds;
    // The open call's walk budget.
    bool walkBudgetOpen = false;
    bool walkBudgetSpent = false;
    std::int32_t walkStepsLeft = kMostWalkSteps;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

WindowSystem& Win() {
    if (TheSlot().windowSystem == nullptr) {
        static NullWindowSystem none;
        return none;
    }
    return *TheSlot().windowSystem;
}

ScopedWindowSystem::ScopedWindowSystem(WindowSystem& windowSystem)
    : previous_(TheSlot().windowSystem), previousLimit_(TheSlot().waitLimitSeconds) {
    TheSlot().windowSystem = &windowSystem;
}

ScopedWindowSystem::~ScopedWindowSystem() {
    TheSlot().windowSystem = previous_;
    TheSlot().waitLimitSeconds = previousLimit_;
}

double WaitLimitSeconds() {
    return TheSlot().waitLimitSeconds;
}

void SetWaitLimitSeconds(double seconds) {
    if (std::isnan(seconds)) {
        TheSlot().waitLimitSeconds = kDefaultWaitLimitSeconds;
    } else if (seconds < 0) {
        TheSlot().waitLimitSeconds = 0;
    } else {
        // Past a day, infinity too, "as long as it takes" gets the longest limit: never one that is
        // unbounded, nor the old one, which may be 0.
        TheSlot().waitLimitSeconds = std::min(seconds, kLongestWaitLimitSeconds);
    }
}

WalkBudget::WalkBudget() : opened_(!TheSlot().walkBudgetOpen) {
    if (!opened_) return;
    TheSlot().walkBudgetOpen = true;
    TheSlot().walkBudgetSpent = false;
    TheSlot().walkStepsLeft = kMostWalkSteps;
}

WalkBudget::~WalkBudget() {
    if (opened_) TheSlot().walkBudgetOpen = false;
}

bool WalkBudget::Take() {
    Slot& slot = TheSlot();
    // Outside any call the lookup is a walk of one step.
    if (!slot.walkBudgetOpen) return true;
    if (slot.walkBudgetSpent || slot.walkStepsLeft <= 0) {
        slot.walkBudgetSpent = true;
        return false;
    }
    --slot.walkStepsLeft;
    return true;
}

bool WalkBudget::Spent() {
    return TheSlot().walkBudgetOpen && TheSlot().walkBudgetSpent;
}

WalkBudget::Pass::Pass() : saved_(TheSlot().walkStepsLeft) {
    TheSlot().walkStepsLeft = kMostWalkSteps;
}

WalkBudget::Pass::~Pass() {
    TheSlot().walkStepsLeft = saved_;
}

}  // namespace AolAutomation
