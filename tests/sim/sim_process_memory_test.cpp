// Process memory on its own: which reads succeed over the regions mapped, and which processes open.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sim/sim_process_memory.h"

namespace AolAutomation {
namespace {

using Sim::SimProcessMemory;

TEST(SimProcessMemoryTest, AReadSucceedsOnlyWhenEveryByteIsMappedAndOnlyThenFillsTheBuffer) {
    SimProcessMemory memory;
    const std::uint32_t process = 200;
    memory.MapMemory(process, 0x1000, {1, 2, 3, 4});
    memory.MapMemory(process, 0x1004, {5, 6});  // a neighbour
    memory.MapMemory(process, 0x1002, {9});     // over a mapped byte
    memory.MapMemory(process, 0x2000, {7, 8});  // past a gap
    const ProcessHandle handle = memory.OpenProcess(process, true);
    ASSERT_NE(handle, 0u);

    struct Case {
        std::uint32_t address;
        std::size_t size;
        std::vector<std::uint8_t> bytes;  // empty: refused
    };
    const Case cases[] = {
        {0x1000, 6, {1, 2, 9, 4, 5, 6}},  // across the neighbours, with the byte mapped over
        {0x1005, 1, {6}},
        {0x1005, 2, {}},       // runs past the end
        {0x0FFF, 2, {}},       // starts before the first region
        {0x1004, 0x0FFE, {}},  // over the gap
        {0x2000, 2, {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.address << " + " << c.size);
        std::vector<std::uint8_t> buffer(c.size, 0xEE);
        std::uint32_t read = 99;
        const bool ok = memory.ReadProcessMemory(handle, c.address, buffer, &read);
        EXPECT_EQ(ok, !c.bytes.empty());
        EXPECT_EQ(read, ok ? c.size : 0u);
        EXPECT_EQ(buffer, ok ? c.bytes : std::vector<std::uint8_t>(c.size, 0xEE));
    }
}

TEST(SimProcessMemoryTest, AProcessOpensWhileItOwnsAWindowUnlessMadeUnopenable) {
    SimProcessMemory memory;
    EXPECT_EQ(memory.OpenProcess(300, false), 0u);
    memory.SetProcessOpenable(300, false);
    EXPECT_EQ(memory.OpenProcess(300, true), 0u);
    memory.SetProcessOpenable(300, true);
    const ProcessHandle handle = memory.OpenProcess(300, true);
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(memory.OpenProcessHandles(), 1u);
    std::uint8_t byte = 0;
    EXPECT_FALSE(memory.ReadProcessMemory(handle, 0, {&byte, 1}, nullptr));  // nothing mapped
    EXPECT_TRUE(memory.CloseHandle(handle));
    EXPECT_FALSE(memory.CloseHandle(handle));
    EXPECT_EQ(memory.OpenProcessHandles(), 0u);
}

}  // namespace
}  // namespace AolAutomation
