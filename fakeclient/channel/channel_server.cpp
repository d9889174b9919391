#include "fakeclient/channel/channel_server.h"

#include "fakeclient/channel/wire.h"
#include "fakeclient/channel/wire_codec.h"

namespace AolAutomation::FakeClient {

std::optional<std::string> ServeScenario(Scenario& model, std::uint32_t command, const std::string& payload) {
    using Wire::Command;
    Wire::Reader in(payload);
    switch (static_cast<Command>(command)) {
#define AOL_CHANNEL_SERVER_CASE(Result, Name, Parameters, Arguments) \
    case Command::Name:                                              \
        return Wire::Answer(model, &Scenario::Name, in);
        AOL_SCENARIO_OPERATIONS(AOL_CHANNEL_SERVER_CASE)
#undef AOL_CHANNEL_SERVER_CASE
        default:
            return std::nullopt;
    }
}

}  // namespace AolAutomation::FakeClient
