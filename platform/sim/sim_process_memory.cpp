// The simulated desktop's process memory and process handles.

#include "platform/sim/sim_process_memory.h"

#include <algorithm>
#include <utility>

namespace AolAutomation::Sim {

void SimProcessMemory::MapMemory(std::uint32_t process, std::uint32_t address,
                                 std::vector<std::uint8_t> bytes) {
    if (bytes.empty()) return;
    auto& regions = memory_[process];
    const std::uint64_t start = address;
    const std::uint64_t end = start + bytes.size();
    // Regions the new one overlaps keep only what lies outside it, so regions never overlap.
    auto it = regions.upper_bound(address);
    if (it != regions.begin()) --it;
    while (it != regions.end() && it->first < end) {
        const std::uint64_t oldStart = it->first;
        const std::uint64_t oldEnd = oldStart + it->second.size();
        if (oldEnd <= start) {
            ++it;
            continue;
        }
        std::vector<std::uint8_t> old = std::move(it->second);
        it = regions.erase(it);
        if (oldStart < start)
            regions.emplace(static_cast<std::uint32_t>(oldStart),
                            std::vector<std::uint8_t>(
                                old.begin(), old.begin() + static_cast<std::ptrdiff_t>(start - oldStart)));
        if (oldEnd > end)
            it = regions
                     .emplace(static_cast<std::uint32_t>(end),
                              std::vector<std::uint8_t>(
                                  old.begin() + static_cast<std::ptrdiff_t>(end - oldStart), old.end()))
                     .first;
    }
    regions.emplace(address, std::move(bytes));
}

std::uint32_t SimProcessMemory::AllocateMemory(std::uint32_t process, std::vector<std::uint8_t> bytes) {
    auto [it, fresh] = nextAddress_.try_emplace(process, 0x00400000u);
    const std::uint32_t address = it->second;
    // Keep regions apart, so a read that runs off one never lands in the next.
    it->second += static_cast<std::uint32_t>((bytes.size() + 0x1F) & ~std::size_t{0xF}) + 0x10;
    MapMemory(process, address, std::move(bytes));
    return address;
}

void SimProcessMemory::SetProcessOpenable(std::uint32_t process, bool openable) {
    openable_[process] = openable;
}

std::string SimProcessMemory::ProcessName(std::uint32_t process) const {
    const auto it = processNames_.find(process);
    return it == processNames_.end() ? std::string() : it->second;
}

ProcessHandle SimProcessMemory::OpenProcess(std::uint32_t processId, bool ownsWindow) {
    if (processId == 0) return 0;
    auto it = openable_.find(processId);
    if (it != openable_.end() && !it->second) return 0;
    if (!ownsWindow) return 0;
    const ProcessHandle handle = nextProcessHandle_;
    nextProcessHandle_ += 4;
    processHandles_[handle] = processId;
    return handle;
}

bool SimProcessMemory::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                         std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) const {
    if (bytesRead != nullptr) *bytesRead = 0;
    auto handle = processHandles_.find(process);
    if (handle == processHandles_.end()) return false;
    auto found = memory_.find(handle->second);
    if (found == memory_.end()) return false;
    const auto& regions = found->second;
    // The region holding the first byte; each further one must start where the one before it ends.
    auto first = regions.upper_bound(address);
    if (first == regions.begin()) return false;
    --first;
    const std::uint64_t end = std::uint64_t{address} + buffer.size();
    std::uint64_t reached = address;
    for (auto region = first;; ++region) {
        if (region == regions.end() || (region != first && region->first != reached)) return false;
        reached = std::uint64_t{region->first} + region->second.size();
        if (region == first && reached <= address) return false;
        if (end <= reached) break;
    }
    // Every byte is there: only now is the buffer written, so a refused read leaves it as it was.
    std::uint64_t next = address;
    for (auto region = first; next < end; ++region) {
        const std::uint64_t regionStart = region->first;
        const std::uint64_t upTo = std::min(end, regionStart + region->second.size());
        std::copy(region->second.begin() + static_cast<std::ptrdiff_t>(next - regionStart),
                  region->second.begin() + static_cast<std::ptrdiff_t>(upTo - regionStart),
                  buffer.begin() + static_cast<std::ptrdiff_t>(next - address));
        next = upTo;
    }
    if (bytesRead != nullptr) *bytesRead = static_cast<std::uint32_t>(buffer.size());
    return true;
}

bool SimProcessMemory::CloseHandle(ProcessHandle handle) {
    return processHandles_.erase(handle) > 0;
}

}  // namespace AolAutomation::Sim
