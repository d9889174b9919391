#pragma once
// The control channel with no process between: a proxy whose requests the client's side of the channel
// answers at once, in this process. So the simulated tier sends every scenario operation through the same
// encoding and command table as a client in another process, on any host.

#include "fakeclient/channel/channel_proxy.h"
#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient {

// A transport that hands each request to the client's side of the channel for `model`, which must outlive
// it. A request that side refuses (cut short, or a command with no row: nothing the proxy writes) throws
// std::logic_error naming the command, so a codec that reads more than it writes fails the test that meets
// it instead of reading as empty.
ChannelProxy::Transport LoopbackTransport(Scenario& model);
// A proxy for `model` over that transport.
ChannelProxy LoopbackProxy(Scenario& model);

}  // namespace AolAutomation::FakeClient
