// Reading the client's memory through the seam, as the member-list reader does: the owner process of a
// client window, OpenProcess, ReadProcessMemory of records the client holds, CloseHandle.

#include <gtest/gtest.h>

#include <numeric>

#include "client/win_constants.h"
#include "win32/support/clients.h"

namespace AolAutomation {
namespace {

class ProcessMemoryTest : public Testing::ClientTest {
  protected:
    ProcessHandle OpenClient() {
        std::uint32_t process = 0;
        win().GetWindowThreadProcessId(client().Frame(), &process);
        EXPECT_EQ(process, ClientProcessId());
        return win().OpenProcess(MEMBER_READ_ACCESS, false, process);
    }
};

std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

TEST_P(ProcessMemoryTest, APlantedRecordReadsBackByteForByte) {
    std::vector<std::uint8_t> everyValue(256);
    std::iota(everyValue.begin(), everyValue.end(), std::uint8_t{0});
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } records[] = {
        {"one byte", {0x5A}},
        {"a 32-bit item value", {0x78, 0x56, 0x34, 0x12}},
        {"every byte value", everyValue},
        {"more than two pages", Pattern(8200)},
    };
    const ProcessHandle process = OpenClient();
    ASSERT_NE(process, 0u);
    for (const auto& record : records) {
        SCOPED_TRACE(record.name);
        const std::uint32_t address = client().PlantMemory(record.bytes);
        ASSERT_NE(address, 0u);
        std::vector<std::uint8_t> read(record.bytes.size(), 0xEE);
        std::uint32_t count = 0;
        EXPECT_TRUE(win().ReadProcessMemory(process, address, read, &count));
        EXPECT_EQ(count, record.bytes.size());
        EXPECT_EQ(read, record.bytes);
    }
    EXPECT_TRUE(win().CloseHandle(process));
}

TEST_P(ProcessMemoryTest, ARecordsAddressFieldLeadsToTheNextRecord) {
    // A member record as the client keeps one: a name elsewhere, its address at offset 4.
    const std::string name = "Caf\xE9 Bob";
    const std::uint32_t nameAt =
        client().PlantMemory(std::vector<std::uint8_t>(name.begin(), name.end() + 1));
    std::vector<std::uint8_t> record = {0x01, 0x00, 0x00, 0x00};
    for (int shift = 0; shift < 32; shift += 8)
        record.push_back(static_cast<std::uint8_t>(nameAt >> shift));
    const std::uint32_t recordAt = client().PlantMemory(record);
    const ProcessHandle process = OpenClient();
    ASSERT_NE(process, 0u);

    std::vector<std::uint8_t> head(8);
    ASSERT_TRUE(win().ReadProcessMemory(process, recordAt, head, nullptr));
    const std::uint32_t followed =
        head[4] | head[5] << 8 | head[6] << 16 | static_cast<std::uint32_t>(head[7]) << 24;
    std::vector<std::uint8_t> text(name.size() + 1);
    ASSERT_TRUE(win().ReadProcessMemory(process, followed, text, nullptr));

    EXPECT_EQ(followed, nameAt);
    EXPECT_EQ(std::string(text.begin(), text.end() - 1), name);
    EXPECT_EQ(text.back(), 0);
    EXPECT_TRUE(win().CloseHandle(process));
}

TEST_P(ProcessMemoryTest, ARefusedReadLeavesTheBufferAsItWas) {
    // The lowest 64 KB are never mapped, on Windows and under Wine alike.
    const ProcessHandle process = OpenClient();
    ASSERT_NE(process, 0u);
    std::vector<std::uint8_t> buffer(16, 0xEE);
    std::uint32_t count = 123;

    EXPECT_FALSE(win().ReadProcessMemory(process, 0x100, buffer, &count));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(16, 0xEE));
    EXPECT_TRUE(win().CloseHandle(process));
}

INSTANTIATE_TEST_SUITE_P(Clients, ProcessMemoryTest, Testing::BothWays(), Testing::WhereName);

}  // namespace
}  // namespace AolAutomation
