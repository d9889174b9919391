#pragma once
// A system library loaded by name, and its functions found by name at run time, so that a function the
// system lacks is a missing feature and never a program that does not start. No <windows.h> here: a module
// is a plain pointer, and the caller types each function by decltype of the SDK's declaration.

#include "client/unique_handle.h"

namespace AolAutomation::Win32 {

// A module taken with LoadLibraryA, given back with FreeLibrary.
struct LoadedModuleTraits {
    using Value = void*;
    static Value Invalid() noexcept { return nullptr; }
    void Close(Value module) const noexcept;
};
using UniqueModule = UniqueHandle<LoadedModuleTraits>;

// The system library `name` ("user32.dll"), loaded; owns nothing when it cannot be had.
UniqueModule LoadSystemLibrary(const char* name);

// The address of the function `name` in `module`; nullptr when the module or the function is missing.
void* FindFunction(const UniqueModule& module, const char* name);

// The function `name` of `module` as a pointer of type `Function`; nullptr when it is missing.
template <typename Function>
Function Resolve(const UniqueModule& module, const char* name) {
    return reinterpret_cast<Function>(FindFunction(module, name));
}

// Whether every one of `functions` was found.
template <typename... Functions>
bool AllFound(Functions... functions) {
    return ((functions != nullptr) && ...);
}

}  // namespace AolAutomation::Win32

// A member of a table of functions: named and typed as the SDK declares `name`, found in `module` by name,
// nullptr when missing. In two steps, so that a name the SDK defines as another (GetWindowLongPtrA is
// GetWindowLongA on 32 bits) is looked up by the name it stands for.
#define AOL_RESOLVE(module, name) AOL_RESOLVE_NAMED(module, name)
#define AOL_RESOLVE_NAMED(module, name) \
    decltype(&::name) name = ::AolAutomation::Win32::Resolve<decltype(&::name)>(module, #name)
