#pragma once
// Which messages of the client's windows the model sees, and how their parameters look to it.
// The model sees what a program driving the client sends or posts; the window system's own traffic
// (creation, sizing, activation, painting, a control's notices to its parent) stays with the window.

#include <cstdint>

#include "fakeclient/model/client_host.h"

namespace AolAutomation::FakeClient {

// Whether a message of this number is one a driving program sends or posts to the client's windows.
bool FromOutside(std::uint32_t message);

// The message as the model takes it: the text a text-carrying message points at, the buffer a filling
// message points at (its size is wParam for WM_GETTEXT; a list's text has no stated size, as with a real
// list box, which trusts its caller), and lParam 0 for both kinds, as the simulated host gives them.
HostMessage MessageFor(std::uint32_t message, std::uint32_t wParam, std::intptr_t lParam, bool posted);

}  // namespace AolAutomation::FakeClient
