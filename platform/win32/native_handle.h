#pragma once
// A window-system handle as the seam gives it (a 32-bit value: a window, a menu, a process) and as the Win32
// calls take it (a pointer), and back.

#include <cstdint>

namespace AolAutomation::Win32 {

// The seam's `handle` as the pointer type the calls take (HWND, HMENU, HANDLE).
template <typename Native>
Native ToNative(std::uint32_t handle) {
    return reinterpret_cast<Native>(static_cast<std::uintptr_t>(handle));
}

// A handle the calls gave, as the seam's 32-bit value.
inline std::uint32_t FromNative(const void* handle) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace AolAutomation::Win32
