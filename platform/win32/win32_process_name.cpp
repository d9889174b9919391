#include "platform/win32/win32_process_name.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <array>

#include "client/unique_handle.h"

namespace AolAutomation::Win32 {

namespace {

// PROCESS_QUERY_LIMITED_INFORMATION, which older SDK headers lack.
constexpr DWORD kQueryLimited = 0x1000;

using QueryFullProcessImageName = BOOL(WINAPI*)(HANDLE, DWORD, LPSTR, PDWORD);
using GetModuleFileNameEx = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);

template <typename F>
F Resolve(const char* module, const char* name) {
    const HMODULE library = ::LoadLibraryA(module);
    return library == nullptr ? nullptr
                              : reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

struct ProcessTraits {
    using Value = HANDLE;
    decltype(&::CloseHandle) close = nullptr;
    static Value Invalid() noexcept { return nullptr; }
    void Close(Value handle) const noexcept {
        if (close != nullptr) close(handle);
    }
};

std::string BaseName(const char* path, std::size_t length) {
    std::string name(path, length);
    const std::size_t slash = name.find_last_of("\\/");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::string ProcessImageName(std::uint32_t processId) {
    static const auto open = Resolve<decltype(&::OpenProcess)>("kernel32.dll", "OpenProcess");
    static const auto close = Resolve<decltype(&::CloseHandle)>("kernel32.dll", "CloseHandle");
    static const auto query =
        Resolve<QueryFullProcessImageName>("kernel32.dll", "QueryFullProcessImageNameA");
    static const auto moduleName = Resolve<GetModuleFileNameEx>("psapi.dll", "GetModuleFileNameExA");
    if (open == nullptr || close == nullptr || processId == 0) return {};
    std::array<char, MAX_PATH + 1> path{};
    if (query != nullptr) {
        const UniqueHandle<ProcessTraits> process(open(kQueryLimited, FALSE, processId),
                                                  ProcessTraits{close});
        DWORD length = MAX_PATH;
        if (process && query(process.get(), 0, path.data(), &length) && length > 0)
            return BaseName(path.data(), length);
    }
    if (moduleName != nullptr) {
        const UniqueHandle<ProcessTraits> process(
            open(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId), ProcessTraits{close});
        const DWORD length = process ? moduleName(process.get(), nullptr, path.data(), MAX_PATH) : 0;
        if (length > 0) return BaseName(path.data(), length);
    }
    return {};
}

}  // namespace AolAutomation::Win32
