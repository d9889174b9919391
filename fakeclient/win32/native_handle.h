#pragma once
// A window-system handle as the seam gives it (a 32-bit value) and as the Win32 calls take it (a pointer).

#include <cstdint>

#include "client/window_handle.h"

namespace AolAutomation::FakeClient {

template <typename Native>
Native ToNative(std::uint32_t handle) {
    return reinterpret_cast<Native>(static_cast<std::uintptr_t>(handle));
}

inline std::uint32_t FromNative(const void* handle) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace AolAutomation::FakeClient
