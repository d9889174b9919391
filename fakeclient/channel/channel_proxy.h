#pragma once
// The asking side of the control channel: the scenario as requests. Each operation writes its arguments by
// their types, hands the request to a transport and reads its result from the reply, so a transport only
// carries bytes.

#include <functional>
#include <string>
#include <utility>

#include "fakeclient/channel/wire.h"
#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient {

class ChannelProxy final : public Scenario {
  public:
    // Carries one request to the client and gives back the reply's bytes; empty when none came, which reads
    // as a result of zeros and empties (the transport keeps why).
    using Transport = std::function<std::string(Wire::Command command, const std::string& payload)>;

    explicit ChannelProxy(Transport transport) : transport_(std::move(transport)) {}

    // Every scenario operation, a request.
#define AOL_CHANNEL_PROXY_DECLARE(Result, Name, Parameters, Arguments) Result Name Parameters override;
    AOL_SCENARIO_OPERATIONS(AOL_CHANNEL_PROXY_DECLARE)
#undef AOL_CHANNEL_PROXY_DECLARE

  private:
    Transport transport_;
};

}  // namespace AolAutomation::FakeClient
