#include "hostile/allocation_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace AolAutomation::Testing::AllocationMeter {

namespace {

// The counts: the one state of the runner, kept where operator new can reach it.
struct Counts {
    std::atomic<std::size_t> live{0};
    std::atomic<std::size_t> peak{0};
    std::atomic<std::size_t> ceiling{0};
};

Counts& TheCounts() {
    static Counts counts;
    return counts;
}

}  // namespace

std::size_t LiveBytes() {
    return TheCounts().live.load();
}

std::size_t PeakBytes() {
    return TheCounts().peak.load();
}

void Reset(std::size_t ceilingBytes) {
    TheCounts().peak.store(TheCounts().live.load());
    TheCounts().ceiling.store(ceilingBytes);
}

// An allocation, counted by the size the allocator gives (so that a free counts the same); none past the
// ceiling.
void* Take(std::size_t size) {
    Counts& counts = TheCounts();
    const std::size_t ceiling = counts.ceiling.load();
    if (ceiling != 0 && counts.live.load() + size > ceiling) return nullptr;
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) return nullptr;
    const std::size_t live = counts.live.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
    std::size_t peak = counts.peak.load();
    while (live > peak && !counts.peak.compare_exchange_weak(peak, live)) {
    }
    return block;
}

void Give(void* block) {
    if (block == nullptr) return;
    TheCounts().live.fetch_sub(malloc_usable_size(block));
    std::free(block);
}

}  // namespace AolAutomation::Testing::AllocationMeter

// Every form of operator new and delete that is not over-aligned, so that each pair meets the same
// allocator; the over-aligned ones stay the runtime's own, paired among themselves.
void* operator new(std::size_t size) {
    void* block = AolAutomation::Testing::AllocationMeter::Take(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AolAutomation::Testing::AllocationMeter::Take(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AolAutomation::Testing::AllocationMeter::Take(size);
}
void operator delete(void* block) noexcept {
    AolAutomation::Testing::AllocationMeter::Give(block);
}
void operator delete[](void* block) noexcept {
    AolAutomation::Testing::AllocationMeter::Give(block);
}
void operator delete(void* block, std::size_t) noexcept {
    AolAutomation::Testing::AllocationMeter::Give(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    AolAutomation::Testing::AllocationMeter::Give(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    AolAutomation::Testing::AllocationMeter::Give(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    AolAutomation::Testing::AllocationMeter::Give(block);
}
