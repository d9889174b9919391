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

// The memory of every process of one desktop. A read succeeds when every byte it asks for is mapped, across
// neighbouring regions too, and is refused otherwise. Bytes mapped over mapped ones take their place.
class SimProcessMemory {
  public:
    void MapMemory(std::uint32_t process, std::uint32_t address, std::vector<std::uint8_t> bytes);
    // Maps bytes at a fresh address of that process and returns the address.
    std::uint32_t AllocateMemory(std::uint32_t process, std::vector<std::uint8_t> bytes);
    // A process can be opened while it owns a window (an id without one names no process here) unless it
    // has been made unopenable.
    void SetProcessOpenable(std::uint32_t process, bool openable);
    // How many process handles OpenProcess gave that CloseHandle has not closed yet.
    std::size_t OpenProcessHandles() const { return processHandles_.size(); }
    // The name of the program a process runs, as a real system tells it from the executable; empty for a
    // process nobody named.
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
