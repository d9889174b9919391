#include "fakeclient/win32/remote_server.h"

#include "fakeclient/channel/wire.h"
#include "fakeclient/channel/wire_codec.h"

namespace AolAutomation::FakeClient {

std::optional<std::string> Serve(ClientSide& side, std::uint32_t command, const std::string& payload) {
    using Wire::Command;
    Wire::Reader in(payload);
    Scenario& model = side.Model();
    // Each request is read whole before the client acts on it; a short one is refused.
    switch (static_cast<Command>(command)) {
        case Command::OpenStallingWindow: {
            const std::string releaseEvent = in.Text();
            if (!in.Whole()) return std::nullopt;
            return Wire::Writer().Number(side.OpenStallingWindow(releaseEvent)).Done();
        }
#define AOL_REMOTE_SERVER_CASE(Result, Name, Parameters, Arguments) \
    case Command::Name:                                             \
        return Wire::Answer(model, &Scenario::Name, in);
            AOL_SCENARIO_OPERATIONS(AOL_REMOTE_SERVER_CASE)
#undef AOL_REMOTE_SERVER_CASE
        default:
            return std::nullopt;
    }
}

}  // namespace AolAutomation::FakeClient
