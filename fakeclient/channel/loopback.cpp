#include "fakeclient/channel/loopback.h"

#include <stdexcept>

#include "fakeclient/channel/channel_server.h"

namespace AolAutomation::FakeClient {

ChannelProxy::Transport LoopbackTransport(Scenario& model) {
    return [&model](Wire::Command command, const std::string& payload) {
        const auto number = static_cast<std::uint32_t>(command);
        std::optional<std::string> reply = ServeScenario(model, number, payload);
        if (!reply) throw std::logic_error("the client refused request " + Wire::CommandName(number));
        return std::move(*reply);
    };
}

ChannelProxy LoopbackProxy(Scenario& model) {
    return ChannelProxy(LoopbackTransport(model));
}

}  // namespace AolAutomation::FakeClient
