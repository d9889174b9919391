#pragma once
// What a test plants in the client double's memory, for reads across the process boundary.

#include <cstdint>
#include <vector>

namespace AolAutomation::FakeClient {

// The client's process memory, as a test fills it.
class MemoryScenario {
  public:
    virtual ~MemoryScenario() = default;

    // Copies bytes into the client's process memory and returns their address there.
    virtual std::uint32_t PlantMemory(const std::vector<std::uint8_t>& bytes) = 0;
};

}  // namespace AolAutomation::FakeClient

// Its rows: one per operation above, with its result, name, parameters and the names passed on, from which
// the proxies for a client on another thread or in another process and that process's side of the control
// channel are made. A new operation is a declaration above, a row here and what the model does for it.
#define AOL_MEMORY_OPERATIONS(X) \
    X(std::uint32_t, PlantMemory, (const std::vector<std::uint8_t>& bytes), (bytes))
