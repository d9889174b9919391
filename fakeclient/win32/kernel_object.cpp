#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "fakeclient/win32/kernel_object.h"

namespace AolAutomation::FakeClient {

void KernelObjectTraits::Close(Value object) const noexcept {
    ::CloseHandle(static_cast<HANDLE>(object));
}

}  // namespace AolAutomation::FakeClient
