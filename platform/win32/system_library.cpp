#include "platform/win32/system_library.h"

#include "platform/win32/windows_sdk.h"

namespace AolAutomation::Win32 {

void LoadedModuleTraits::Close(Value module) const noexcept {
    ::FreeLibrary(static_cast<HMODULE>(module));
}

UniqueModule LoadSystemLibrary(const char* name) {
    return UniqueModule(::LoadLibraryA(name));
}

void* FindFunction(const UniqueModule& module, const char* name) {
    if (!module) return nullptr;
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module.get()), name));
}

}  // namespace AolAutomation::Win32
