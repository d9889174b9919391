#pragma once
// What a Windows test asks of a client double that runs on its own thread or in its own process, beyond the
// scenario: to catch up with what was posted to it, and a window that hangs.

#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient {

class ClientDriver : public Scenario {
  public:
    // Returns once the client has handled everything posted to it before the call.
    virtual void Settle() = 0;
    // A window of the client that, on every message sent or posted to it from outside, stops answering
    // (its thread neither returns nor delivers messages) until ReleaseStalls(), or for at most 30 seconds.
    virtual WindowHandle OpenStallingWindow() = 0;
    // Every stalling window opened so far answers again, for good. Safe from any thread.
    virtual void ReleaseStalls() = 0;
};

}  // namespace AolAutomation::FakeClient
