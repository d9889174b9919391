#pragma once
// A kernel object of Windows (a process, a thread, an event) owned by one UniqueHandle, closed with
// CloseHandle when it goes. The value is the HANDLE as a plain pointer, so headers need no <windows.h>.

#include "client/unique_handle.h"

namespace AolAutomation::FakeClient {

struct KernelObjectTraits {
    using Value = void*;
    static Value Invalid() noexcept { return nullptr; }
    void Close(Value object) const noexcept;
};

using UniqueKernelObject = UniqueHandle<KernelObjectTraits>;

}  // namespace AolAutomation::FakeClient
