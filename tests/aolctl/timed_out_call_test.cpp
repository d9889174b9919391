// A call whose sent message gave up waiting for the client says so: the JSON line carries "timedOut":true,
// and a call that did not time out has no such member.

#include <gtest/gtest.h>

#include "apps/aolctl/call_text.h"

namespace AolCtl {
namespace {

TEST(TimedOutCallTest, TheJsonLineCarriesTimedOutOnlyWhenASendTimedOut) {
    for (const bool timedOut : {true, false}) {
        SCOPED_TRACE(timedOut);
        CallRecord call;
        call.routine = "ClickWin";
        call.arguments = {"0x10"};
        call.milliseconds = 1000;
        call.timedOut = timedOut;
        EXPECT_EQ(JsonLine(call),
                  std::string("{\"routine\":\"ClickWin\",\"arguments\":[\"0x10\"],\"result\":null,"
                              "\"milliseconds\":1000") +
                      (timedOut ? ",\"timedOut\":true" : "") + "}\n");
    }
}

}  // namespace
}  // namespace AolCtl
