#pragma once
// The client's side of the control channel for the scenario's operations: a request's bytes in, the
// model's answer's bytes out. A transport answers the commands of its own first and hands the rest here.

#include <cstdint>
#include <optional>
#include <string>

#include "fakeclient/model/scenario.h"

namespace AolAutomation::FakeClient {

// Reads the request's arguments whole, runs the operation of the command's row on `model` and gives the
// reply's bytes; nothing, and `model` untouched, for a command no row has or a request cut short.
std::optional<std::string> ServeScenario(Scenario& model, std::uint32_t command, const std::string& payload);

}  // namespace AolAutomation::FakeClient
