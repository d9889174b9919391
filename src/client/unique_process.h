#pragma once
// A process handle opened through the window-system seam, closed through the same seam when it goes.

#include "client/unique_handle.h"
#include "client/window_system.h"

namespace AolAutomation {

// The UniqueHandle traits of a process handle opened through a window system.
struct SeamProcessTraits {
    using Value = ProcessHandle;           // The process handle as the seam gives it.
    WindowSystem* windowSystem = nullptr;  // The window system that opened the handle and closes it.
    // 0, the handle of no process.
    static Value Invalid() noexcept { return 0; }
    // Closes the handle through CloseHandle on windowSystem, which must still be there.
    void Close(Value process) const noexcept { windowSystem->CloseHandle(process); }
};

// A process handle owned alone, closed through its window system when the owner goes.
using UniqueProcess = UniqueHandle<SeamProcessTraits>;

// OpenProcess on `windowSystem`; an empty handle when the process cannot be opened.
inline UniqueProcess OpenUniqueProcess(WindowSystem& windowSystem, std::uint32_t access, bool inherit,
                                       std::uint32_t processId) {
    return UniqueProcess(windowSystem.OpenProcess(access, inherit, processId),
                         SeamProcessTraits{&windowSystem});
}

}  // namespace AolAutomation
