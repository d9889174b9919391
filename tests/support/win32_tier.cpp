// The Windows tier: the library on the real window system, traced; the client double on a second thread
// of this process with its own message loop, so every message to it is a real message between threads.
//
// The double's timed steps (a window built control by control, an answer filled in text by text) run on
// its thread's timers, on the real clock. Left alone, a loaded machine may hold the library's thread back
// for longer than a step, and a wait would see two steps at once, or one half done in the middle of a
// pass, where the simulated desktop shows it every step in turn. So the steps keep in step with the
// library's waits: while a wait is going on, a step runs only while the wait sleeps, and only once the
// wait has looked again since the step before. Outside a wait they run when due, unless a test keeps them
// to the waits for longer (KeepClientStepsToWaitsWhile).

#include "platform/win32/windows_sdk.h"

#include <mutex>

#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "fakeclient/win32/thread_client.h"
#include "platform/win32/win32_window_system.h"
#include "support/forwarding_window_system.h"
#include "support/tier.h"

namespace AolAutomation::Testing {

namespace {

// What the library's thread is doing, as far as the double's steps care; shared by both threads.
class StepPacing final : public FakeClient::ReactionGate {
  public:
    // On the client's thread.
    bool Begin() override {
        const std::lock_guard<std::mutex> lock(mutex_);
        const bool mayStep = waits_ == 0 || (asleep_ && sleeps_ != sleepsAtLastStep_);
        if (mayStep) {
            stepping_ = true;
            sleepsAtLastStep_ = sleeps_;
        }
        return mayStep;
    }
    void End() override {
        const std::lock_guard<std::mutex> lock(mutex_);
        stepping_ = false;
    }

    // On the library's thread.
    void WaitBegins() {
        std::unique_lock<std::mutex> lock(mutex_);
        ++waits_;
        // A step begun outside the wait ends before the wait's first pass looks.
        AwaitStepEnd(lock);
    }
    void WaitEnds() {
        const std::lock_guard<std::mutex> lock(mutex_);
        --waits_;
    }
    void Sleeps() {
        const std::lock_guard<std::mutex> lock(mutex_);
        asleep_ = true;
        ++sleeps_;
    }
    void Wakes() {
        std::unique_lock<std::mutex> lock(mutex_);
        AwaitStepEnd(lock);
        asleep_ = false;
    }

  private:
    // Waits for a step under way to end. The step may send to this thread (a window-change report), so
    // sent messages are taken meanwhile; nothing posted is touched.
    void AwaitStepEnd(std::unique_lock<std::mutex>& lock) {
        while (stepping_) {
            lock.unlock();
            MSG message;
            ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
            ::Sleep(0);
            lock.lock();
        }
    }

    std::mutex mutex_;
    int waits_ = 0;
    bool asleep_ = false;
    bool stepping_ = false;
    unsigned long long sleeps_ = 0;
    unsigned long long sleepsAtLastStep_ = 0;
};

// Tells the pacing where the library's waits begin, sleep, wake and end.
class PacedWindowSystem final : public ForwardingWindowSystem {
  public:
    PacedWindowSystem(WindowSystem& inner, StepPacing& pacing)
        : ForwardingWindowSystem(inner), pacing_(pacing) {}
    void WatchWindowChanges() override {
        ForwardingWindowSystem::WatchWindowChanges();
        pacing_.WaitBegins();
    }
    void StopWatchingWindowChanges() override {
        pacing_.WaitEnds();
        ForwardingWindowSystem::StopWatchingWindowChanges();
    }
    bool WaitForMessage(double seconds) override {
        pacing_.Sleeps();
        const bool woken = ForwardingWindowSystem::WaitForMessage(seconds);
        pacing_.Wakes();
        return woken;
    }

  private:
    StepPacing& pacing_;
};

class Win32Tier final : public Tier {
  public:
    // A test reads its whole record, however long its routine ran.
    Win32Tier() { trace_.SetKept(TracingWindowSystem::kKeepAll); }
    TracingWindowSystem& Trace() override { return trace_; }
    WindowSystem& Plain() override { return win_; }
    FakeClient::Scenario& Client() override { return client_; }
    // The client's thread handles what was posted to it; then this thread delivers its own.
    void Settle() override {
        client_.Settle();
        win_.DeliverPendingMessages();
    }
    void KeepClientStepsToWaitsWhile(const std::function<void()>& f) override {
        pacing_.WaitBegins();
        struct Ended {
            StepPacing& pacing;
            ~Ended() { pacing.WaitEnds(); }
        } ended{pacing_};
        f();
    }
    void HoldMenuKeysWhile(const std::function<void()>& f) override {
        client_.HoldMenuKeys();
        struct Released {
            FakeClient::ThreadClient& client;
            ~Released() { client.ReleaseMenuKeys(); }
        } released{client_};
        f();
    }

  private:
    StepPacing pacing_;
    Win32::Win32WindowSystem win_;
    PacedWindowSystem paced_{win_, pacing_};
    TracingWindowSystem trace_{paced_};
    ScopedWindowSystem guard_{trace_};
    FakeClient::ThreadClient client_{&pacing_};
};

}  // namespace

std::unique_ptr<Tier> MakeTier() {
    return std::make_unique<Win32Tier>();
}

}  // namespace AolAutomation::Testing
