#pragma once
// The fixture most scenario tests stand on: a fresh tier for each test (or again within one), and what
// they ask of it; tests reach the tier only through these.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/call_rows.h"
#include "support/tier.h"
#include "support/window_names.h"

namespace AolAutomation::Testing {

class TierTest : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }
    // A new tier in place of the old one (the old desktop goes before the new one comes: the guards nest),
    // then the test's own preparation.
    void Fresh() {
        tier_.reset();
        tier_ = MakeTier();
        Prepare();
    }
    // What a test sets on each new tier (a wait limit, a client's pace).
    virtual void Prepare() {}

    FakeClient::Scenario& client() { return tier_->Client(); }
    // The recorder, for naming windows in the record and emptying it.
    TracingWindowSystem& trace() { return tier_->Trace(); }
    WindowSystem& plain() { return tier_->Plain(); }
    void Settle() { tier_->Settle(); }
    void HoldMenuKeysWhile(const std::function<void()>& f) { tier_->HoldMenuKeysWhile(f); }
    void KeepClientStepsToWaitsWhile(const std::function<void()>& f) {
        tier_->KeepClientStepsToWaitsWhile(f);
    }

    // What the library called since the record was last emptied, without the clock rows (the one way
    // tables leave them out: their readings differ from tier to tier).
    CallRows Calls() { return WithoutClockRows(trace().Rows()); }
    // The same with the clock rows, for a test of a wait's pace.
    const CallRows& AllCalls() { return trace().Rows(); }

    // The client's MDI area, looked up unrecorded.
    WindowHandle Area() { return plain().FindWindowExA(client().Frame(), 0, "MDIClient", std::nullopt); }
    // Names the client's windows in the record by their place in its tree, from "frame", and empties it.
    void NameTree() {
        NameWindowTree(trace(), client().Frame(), "frame", plain());
        trace().Clear();
    }

  private:
    std::unique_ptr<Tier> tier_;
};

}  // namespace AolAutomation::Testing
