// The simulated desktop's message loop: deliveries, waits and running for a while, each taking the clock's
// tasks and the windows' messages in turn, as the program's thread and the other processes' threads would.

#include "platform/sim/sim_window_system.h"

namespace AolAutomation::Sim {

using namespace Detail;

void SimWindowSystem::RunFor(double seconds) {
    const std::int64_t end = clock_.NowMicros() + ToMicros(seconds);
    while (clock_.NowMicros() < end) {
        if (clock_.Mode() == ClockMode::Virtual && !HasPending()) {
            // Idle: jump to the next task or the end, whichever comes first.
            clock_.IdleUntil(end);
        } else if (clock_.Mode() == ClockMode::Real && !HasPending()) {
            WaitForMessage(static_cast<double>(end - clock_.NowMicros()) / 1e6);
        } else {
            DeliverPendingMessages();
        }
    }
}

void SimWindowSystem::DeliverPendingMessages() {
    clock_.StepForDelivery();
    clock_.RunDueTasks();
    windows_.DeliverPosted();
    // The changes made up to here are handed over with the delivery, as a real one runs the watch's reports.
    windows_.ForgetChanges();
}

bool SimWindowSystem::WaitForMessage(double seconds) {
    // While the program waits without having delivered since its last wait (a wait that lets no message
    // through), the other processes, which never wait for its thread, go on.
    if (!clock_.DeliveredSinceWait()) RunOtherProcesses();
    clock_.StartWait();
    // A change of another process's window since the last delivery or wait ends this one at once.
    const bool changed = windows_.TakeChange();
    // On the virtual clock each pass's own step is the time it takes; a wait adds none.
    if (changed || HasPending()) return true;
    if (clock_.Mode() == ClockMode::Virtual) return false;
    if (!clock_.Sleep(seconds)) return false;
    // A task come due is something that came; the idle wait's own reasons the desktop does not see.
    return HasPending();
}

void SimWindowSystem::RunOtherProcesses() {
    clock_.RunDueTasks(true);
    windows_.DeliverPostedToOtherProcesses();
}

}  // namespace AolAutomation::Sim
