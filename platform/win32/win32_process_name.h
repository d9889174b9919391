#pragma once
// The name of the program a process runs, as the inspector shows it beside each window: the file name of
// its executable ("waol.exe"), read through kernel32 (psapi on systems without the newer call), every
// function reached by name at run time.

#include <cstdint>
#include <string>

namespace AolAutomation::Win32 {

// The executable's file name without its folder; empty when the process cannot be opened or asked.
std::string ProcessImageName(std::uint32_t processId);

}  // namespace AolAutomation::Win32
