#include "fakeclient/win32/remote_server.h"

#include "fakeclient/channel/channel_server.h"
#include "fakeclient/channel/wire.h"

namespace AolAutomation::FakeClient {

std::optional<std::string> Serve(ClientSide& side, std::uint32_t command, const std::string& payload) {
    // The stalling window is this transport's own; every scenario operation is the channel's.
    if (command == static_cast<std::uint32_t>(Wire::Command::OpenStallingWindow)) {
        Wire::Reader in(payload);
        const std::string releaseEvent = in.Text();
        if (!in.Whole()) return std::nullopt;
        return Wire::Writer().Number(side.OpenStallingWindow(releaseEvent)).Done();
    }
    return ServeScenario(side.Model(), command, payload);
}

}  // namespace AolAutomation::FakeClient
