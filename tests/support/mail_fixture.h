#pragma once
// The fixture of the mail routines' scenario tests: the tier fixture with what the mail tests ask of the
// client's windows.

#include <gtest/gtest.h>

#include <functional>

#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/win_constants.h"
#include "support/call_rows.h"
#include "support/expected_calls.h"
#include "support/tier_test.h"
#include "support/trace_names.h"

namespace AolAutomation::Testing {

// An entry as the client shows it: flags, TAB, sender, TAB, subject.
inline std::string Entry(const std::string& sender, const std::string& subject) {
    return "\x01\t" + sender + "\t" + subject;
}

class MailTest : public TierTest {
  protected:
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
        plain().SendMessageTextA(window, WM_SETTEXT, 0, text);
    }
    // Lets the client take its turns until `done` holds, or for about as long as the wait limit.
    bool SettleUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            if (done()) return true;
            Settle();
        }
        return done();
    }
};

}  // namespace AolAutomation::Testing
