#include "platform/win32/win32_process_name.h"

#include "platform/win32/windows_sdk.h"

#include <array>

#include "client/unique_handle.h"
#include "platform/win32/system_library.h"

namespace AolAutomation::Win32 {

namespace {

// PROCESS_QUERY_LIMITED_INFORMATION, which older SDK headers lack.
constexpr DWORD kQueryLimited = 0x1000;

using QueryFullProcessImageName = BOOL(WINAPI*)(HANDLE, DWORD, LPSTR, PDWORD);
using GetModuleFileNameEx = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);

// The functions the name is read with, found by name.
struct ProcessCalls {
    UniqueModule kernel32 = LoadSystemLibrary("kernel32.dll");
    UniqueModule psapi = LoadSystemLibrary("psapi.dll");

    AOL_RESOLVE(kernel32, OpenProcess);
    AOL_RESOLVE(kernel32, CloseHandle);
    QueryFullProcessImageName query =
        Resolve<QueryFullProcessImageName>(kernel32, "QueryFullProcessImageNameA");
    GetModuleFileNameEx moduleName = Resolve<GetModuleFileNameEx>(psapi, "GetModuleFileNameExA");
};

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
    // Found once and kept, as the inspector asks for every window it shows.
    static const ProcessCalls calls;
    const auto open = calls.OpenProcess;
    const auto close = calls.CloseHandle;
    const auto query = calls.query;
    const auto moduleName = calls.moduleName;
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
