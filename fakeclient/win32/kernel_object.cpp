/*
 * Holds the one CloseHandle call behind UniqueKernelObject, which runs when an owner lets go.
 */
#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/kernel_object.h"

namespace AolAutomation::FakeClient {

void KernelObjectTraits::Close(Value object) const noexcept {
    ::CloseHandle(static_cast<HANDLE>(object));
}

}  // namespace AolAutomation::FakeClient
