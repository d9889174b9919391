#pragma once
// The ground a scenario test stands on: a window system with the client double running on it, the library
// installed on that window system through the tracing decorator. The simulated tier puts both on the
// simulated desktop in this process; the Windows tier on real windows.

#include <functional>
#include <memory>

#include "client/tracing_window_system.h"
#include "fakeclient/model/scenario.h"

namespace AolAutomation::Testing {

class Tier {
  public:
    virtual ~Tier() = default;
    // What the library calls, recorded.
    virtual TracingWindowSystem& Trace() = 0;
    // The same window system, unrecorded.
    virtual WindowSystem& Plain() = 0;
    virtual FakeClient::Scenario& Client() = 0;
    // Lets the client react to what was posted to it.
    virtual void Settle() = 0;
    // Runs `f` with the client's popup menus acting on no key press until `f` has returned, so every key
    // `f` posts to an open menu reaches it while it is open. On the simulated desktop the client takes its
    // turn only when the library delivers messages, so this is just `f`; a client on a thread of its own
    // might otherwise close the menu on the first Return while later keys are still to come.
    virtual void HoldMenuKeysWhile(const std::function<void()>& f) = 0;
    // Runs `f` with the client's timed steps (a window built control by control, a dialog ending) taking
    // place only while one of the library's waits sleeps, as if all of `f` were one wait: what `f` reads
    // between its waits stays as its last wait saw it. The simulated desktop's clock moves only in a wait,
    // so there this is just `f`.
    virtual void KeepClientStepsToWaitsWhile(const std::function<void()>& f) = 0;
};

std::unique_ptr<Tier> MakeTier();

}  // namespace AolAutomation::Testing
