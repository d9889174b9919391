// The Windows tier: the library on the real window system, traced; the client double on a second thread
// of this process with its own message loop, so every message to it is a real message between threads.

#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "fakeclient/win32/thread_client.h"
#include "platform/win32/win32_window_system.h"
#include "support/tier.h"

namespace AolAutomation::Testing {

namespace {

class Win32Tier final : public Tier {
  public:
    TracingWindowSystem& Trace() override { return trace_; }
    WindowSystem& Plain() override { return win_; }
    FakeClient::Scenario& Client() override { return client_; }
    // The client's thread handles what was posted to it; then this thread delivers its own.
    void Settle() override {
        client_.Settle();
        win_.DeliverPendingMessages();
    }

  private:
    Win32::Win32WindowSystem win_;
    TracingWindowSystem trace_{win_};
    ScopedWindowSystem guard_{trace_};
    FakeClient::ThreadClient client_;
};

}  // namespace

std::unique_ptr<Tier> MakeTier() {
    return std::make_unique<Win32Tier>();
}

}  // namespace AolAutomation::Testing
