#pragma once
// The ground a scenario test stands on: a window system with the client double running on it, the library
// installed on that window system through the tracing decorator. The simulated tier puts both on the
// simulated desktop in this process; the Windows tier on real windows.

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
};

std::unique_ptr<Tier> MakeTier();

}  // namespace AolAutomation::Testing
