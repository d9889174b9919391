#pragma once
// What a test or a demo asks of the client double: open windows, read back what the client saw.
// In-process it is the model itself; for a client in another process it is a proxy.

#include "fakeclient/model/chat_scenario.h"
#include "fakeclient/model/im_scenario.h"
#include "fakeclient/model/mail_scenario.h"
#include "fakeclient/model/memory_scenario.h"
#include "fakeclient/model/menu_scenario.h"

namespace AolAutomation::FakeClient {

// The scenario interface: builds the client's windows for a test and reports what the client received,
// showed and sent, each subsystem's operations as its own interface declares them. Handles are those of
// the client's windows on the desktop it runs on.
class Scenario : public FrameScenario,
                 public ChatScenario,
                 public IMScenario,
                 public MenuScenario,
                 public AccountScenario,
                 public MailScenario,
                 public MemoryScenario {};

}  // namespace AolAutomation::FakeClient

// Every operation of the scenario, a row each (see the subsystems' headers): what the proxies and the
// control channel are made from.
#define AOL_SCENARIO_OPERATIONS(X) \
    AOL_FRAME_OPERATIONS(X)        \
    AOL_CHAT_OPERATIONS(X)         \
    AOL_IM_OPERATIONS(X)           \
    AOL_MENU_OPERATIONS(X)         \
    AOL_ACCOUNT_OPERATIONS(X)      \
    AOL_MAIL_OPERATIONS(X)         \
    AOL_MEMORY_OPERATIONS(X)
