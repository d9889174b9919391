#pragma once
// fakeclient.exe on its own, for trying the Windows programs by hand: the simulated client as a visible
// program, signed on as "Idler", with the chat room "Town Square" open where Ann and Bob say something now
// and then. Every line that reaches the room is printed on standard output as "[room] speaker: bytes",
// the bytes as posted (chat markup included), in UTF-8, or through the console when there is one.

#include <cstdint>

namespace AolAutomation::FakeClient {

// Runs until the frame is closed; returns the process's exit code.
int RunStandaloneClient(std::uint32_t chatterSeed);

}  // namespace AolAutomation::FakeClient
