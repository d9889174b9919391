/*
 * Probes the process's ntdll at run time, so the tests link without needing Wine's own export.
 */
#include "platform/win32/windows_sdk.h"

#include "wine.h"

namespace AolAutomation::Testing {

const char* WineVersion() {
    using Version = const char*(__cdecl*)();
    // This takes no reference on the module, so there is none to free.
    HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    if (ntdll == nullptr) return nullptr;
    const auto version =
        reinterpret_cast<Version>(reinterpret_cast<void*>(::GetProcAddress(ntdll, "wine_get_version")));
    return version != nullptr ? version() : nullptr;
}

}  // namespace AolAutomation::Testing
