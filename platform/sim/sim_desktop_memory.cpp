// The simulated desktop's process memory and process handles.

#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "platform/sim/sim_desktop_parts.h"

namespace AolAutomation::Sim {

using namespace Detail;

void SimDesktop::MapMemory(std::uint32_t process, std::uint32_t address, std::vector<std::uint8_t> bytes) {
    memory_[process].push_back(Region{address, std::move(bytes)});
}

std::uint32_t SimDesktop::AllocateMemory(std::uint32_t process, std::vector<std::uint8_t> bytes) {
    auto [it, fresh] = nextAddress_.try_emplace(process, 0x00400000u);
    const std::uint32_t address = it->second;
    // Keep regions apart, so a read that runs off one never lands in the next.
    it->second += static_cast<std::uint32_t>((bytes.size() + 0x1F) & ~std::size_t{0xF}) + 0x10;
    MapMemory(process, address, std::move(bytes));
    return address;
}

void SimDesktop::SetProcessOpenable(std::uint32_t process, bool openable) {
    openable_[process] = openable;
}

ProcessHandle SimDesktop::OpenProcess(std::uint32_t, bool, std::uint32_t processId) {
    if (processId == 0) return 0;
    auto it = openable_.find(processId);
    if (it != openable_.end() && !it->second) return 0;
    const ProcessHandle handle = nextProcessHandle_;
    nextProcessHandle_ += 4;
    processHandles_[handle] = processId;
    return handle;
}

bool SimDesktop::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                   std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) {
    if (bytesRead != nullptr) *bytesRead = 0;
    auto handle = processHandles_.find(process);
    if (handle == processHandles_.end()) return false;
    auto regions = memory_.find(handle->second);
    if (regions == memory_.end()) return false;
    const std::uint64_t start = address;
    const std::uint64_t end = start + buffer.size();
    for (const Region& region : regions->second) {
        const std::uint64_t regionEnd = std::uint64_t{region.address} + region.bytes.size();
        if (start >= region.address && end <= regionEnd) {
            std::copy_n(region.bytes.begin() + static_cast<std::ptrdiff_t>(start - region.address),
                        buffer.size(), buffer.begin());
            if (bytesRead != nullptr) *bytesRead = static_cast<std::uint32_t>(buffer.size());
            return true;
        }
    }
    return false;
}

bool SimDesktop::CloseHandle(ProcessHandle handle) {
    return processHandles_.erase(handle) > 0;
}

}  // namespace AolAutomation::Sim
