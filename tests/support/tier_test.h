#pragma once
// The fixture most scenario tests stand on: a fresh tier for each test (or again within one), and what
// they ask of it most.

#include <gtest/gtest.h>

#include <memory>

#include "support/tier.h"
#include "support/window_names.h"

namespace AolAutomation::Testing {

class TierTest : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }
    // A new tier in place of the old one (the old desktop goes before the new one comes: the guards nest),
    // then the test's own preparation.
    void Fresh() {
        tier.reset();
        tier = MakeTier();
        Prepare();
    }
    // What a test sets on each new tier (a wait limit, what the trace records).
    virtual void Prepare() {}

    FakeClient::Scenario& client() { return tier->Client(); }
    TracingWindowSystem& trace() { return tier->Trace(); }
    WindowSystem& plain() { return tier->Plain(); }
    // The client's MDI area, looked up unrecorded.
    WindowHandle Area() { return plain().FindWindowExA(client().Frame(), 0, "MDIClient", std::nullopt); }
    // Names the client's windows in the record by their place in its tree, from "frame", and empties it.
    void NameTree() {
        NameWindowTree(trace(), client().Frame(), "frame", plain());
        trace().Clear();
    }

    std::unique_ptr<Tier> tier;
};

}  // namespace AolAutomation::Testing
