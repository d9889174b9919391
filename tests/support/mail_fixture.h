#pragma once
// A scenario test of the mail routines: the tier, the client double, and the names the mail windows are
// traced by.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "client/ansi_text.h"
#include "client/backend.h"
#include "support/expect_sequence.h"
#include "support/expected_calls.h"
#include "support/tier.h"
#include "support/trace_names.h"
#include "support/window_names.h"

namespace AolAutomation::Testing {

// An entry as the client shows it: flags, TAB, sender, TAB, subject.
inline std::string Entry(const std::string& sender, const std::string& subject) {
    return "\x01\t" + sender + "\t" + subject;
}

class MailTest : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }
    // A tier of its own, for a case of a table.
    void Fresh() {
        tier.reset();
        tier = MakeTier();
        trace().SetRecordClockAndDelivery(false);
    }
    FakeClient::Scenario& client() { return tier->Client(); }
    TracingWindowSystem& trace() { return tier->Trace(); }
    WindowSystem& plain() { return tier->Plain(); }
    // Names every window of the client's frame by its path and forgets the calls so far.
    void NameTree() {
        NameWindowTree(trace(), client().Frame(), "frame", plain());
        trace().Clear();
    }
    std::vector<std::string> Calls() { return trace().Calls(); }
    WindowHandle Area() { return plain().FindWindowExA(client().Frame(), 0, "MDIClient", std::nullopt); }
    WindowHandle Child(const std::string& caption) {
        return plain().FindWindowExA(Area(), 0, "AOL Child", caption);
    }
    WindowHandle ChildOf(WindowHandle window, const char* className, int n = 1) {
        WindowHandle child = 0;
        for (int i = 0; i < n; ++i)
            child = plain().FindWindowExA(window, child, className, std::nullopt);
        return child;
    }
    // Sets a window's text as the client would.
    void Show(WindowHandle window, const std::string& text) {
        plain().SendMessageTextA(window, 0x000C /* WM_SETTEXT */, 0, text);
    }
    // Lets the client take its turns until `done` holds, or for about as long as the wait limit.
    bool SettleUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            if (done()) return true;
            tier->Settle();
        }
        return done();
    }
    std::unique_ptr<Tier> tier;
};

}  // namespace AolAutomation::Testing
