#pragma once
// fakeclient.exe on its own, for trying the Windows programs by hand: the simulated client as a visible
// program, signed on and in the state its caller sets up (as aolctl's scenario switches do: by default the
// chat room "Town Square" open), where Ann and Bob say something now and then in the room. Every line that
// reaches the room is printed on standard output as "[room] speaker: bytes", the bytes as posted (chat markup
// included), in UTF-8, or through the console when there is one.

#include <cstdint>
#include <functional>
#include <string>

#include "client/window_handle.h"
#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

// Sets the client up with `setUp` (which gives the room it opened, 0 for none), then runs until the frame is
// closed; returns the process's exit code. `state` says in a few words what `setUp` opened.
int RunStandaloneClient(std::uint32_t chatterSeed, const std::function<WindowHandle(ClientModel&)>& setUp,
                        const std::string& state);

}  // namespace AolAutomation::FakeClient
