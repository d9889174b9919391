#pragma once
// fakeclient.exe's side of the control channel: a request's bytes in, the client's answer's bytes out; the
// scenario's operations are answered by the channel's own server (fakeclient/channel/channel_server.h).

#include <cstdint>
#include <optional>
#include <string>

#include "fakeclient/win32/client_side.h"

namespace AolAutomation::FakeClient {

// The reply to one request, or nothing for a command it does not know.
std::optional<std::string> Serve(ClientSide& side, std::uint32_t command, const std::string& payload);

}  // namespace AolAutomation::FakeClient
