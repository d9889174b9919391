#pragma once
// The simulated desktop's process memory: the bytes mapped in each process, the processes that can be
// opened, the handles open on them and the names of the programs they run.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/window_handle.h"

namespace AolAutomation::Sim {

// The memory of every process of one desktop. The calls named as on SimWindowSystem do what they do there.
class SimProcessMemory {
  public:
    void MapMemory(std::uint32_t process, std::uint32_t address, std::vector<std::uint8_t> bytes);
    std::uint32_t AllocateMemory(std::uint32_t process, std::vector<std::uint8_t> bytes);
    void SetProcessOpenable(std::uint32_t process, bool openable);
    std::size_t OpenProcessHandles() const { return processHandles_.size(); }
    void NameProcess(std::uint32_t process, std::string name) { processNames_[process] = std::move(name); }
    std::string ProcessName(std::uint32_t process) const;

    // A handle on the process, or 0 when it cannot be opened: `ownsWindow` says whether it owns a window
    // now, since an id without one names no process here.
    ProcessHandle OpenProcess(std::uint32_t processId, bool ownsWindow);
    bool ReadProcessMemory(ProcessHandle process, std::uint32_t address, std::span<std::uint8_t> buffer,
                           std::uint32_t* bytesRead) const;
    bool CloseHandle(ProcessHandle handle);

  private:
    // Per process, the mapped regions by their first address.
    std::map<std::uint32_t, std::map<std::uint32_t, std::vector<std::uint8_t>>> memory_;
    std::map<std::uint32_t, std::uint32_t> nextAddress_;
    std::map<std::uint32_t, bool> openable_;
    std::map<std::uint32_t, std::string> processNames_;
    std::map<ProcessHandle, std::uint32_t> processHandles_;
    ProcessHandle nextProcessHandle_ = 0x40;
};

}  // namespace AolAutomation::Sim
