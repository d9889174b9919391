#pragma once
// The simulated tier, with the desktop itself at hand for tests that need the virtual clock. A test reaches
// the double through the control channel's loopback, so every scenario operation it asks is encoded and
// answered as for a client in another process; the model itself is at hand too.

#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "fakeclient/channel/loopback.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/sim/sim_client_host.h"
#include "platform/sim/sim_window_system.h"
#include "tier.h"

namespace AolAutomation::Testing {

class SimTier final : public Tier {
  public:
    SimTier()
        : trace_(desktop_),
          guard_(trace_),
          host_(desktop_),
          client_(host_),
          channel_(FakeClient::LoopbackProxy(client_)) {
        // A test reads its whole record, however long its routine ran.
        trace_.SetKept(TracingWindowSystem::kKeepAll);
    }
    TracingWindowSystem& Trace() override { return trace_; }
    WindowSystem& Plain() override { return desktop_; }
    FakeClient::Scenario& Client() override { return channel_; }
    void Settle() override { desktop_.DeliverPendingMessages(); }
    void HoldMenuKeysWhile(const std::function<void()>& f) override { f(); }
    void KeepClientStepsToWaitsWhile(const std::function<void()>& f) override { f(); }
    Sim::SimWindowSystem& Desktop() { return desktop_; }
    FakeClient::ClientModel& Model() { return client_; }

  private:
    Sim::SimWindowSystem desktop_;
    TracingWindowSystem trace_;
    ScopedWindowSystem guard_;
    FakeClient::SimClientHost host_;
    FakeClient::ClientModel client_;
    FakeClient::ChannelProxy channel_;
};

}  // namespace AolAutomation::Testing
