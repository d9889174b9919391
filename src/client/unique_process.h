#pragma once
// A process handle opened through the window-system seam, closed through the same seam when it goes.

#include "client/unique_handle.h"
#include "client/window_system.h"

namespace AolAutomation {

struct SeamProcessTraits {
    using Value = ProcessHandle;
    WindowSystem* windowSystem = nullptr;
    static Value Invalid() noexcept { return 0; }
    void Close(Value process) const noexcept { windowSystem->CloseHandle(process); }
};

using UniqueProcess = UniqueHandle<SeamProcessTraits>;

// OpenProcess on `windowSystem`; an empty handle when the process cannot be opened.
inline UniqueProcess OpenUniqueProcess(WindowSystem& windowSystem, std::uint32_t access, bool inherit,
                                       std::uint32_t processId) {
    return UniqueProcess(windowSystem.OpenProcess(access, inherit, processId),
                         SeamProcessTraits{&windowSystem});
}

}  // namespace AolAutomation
