#include "fakeclient/model/member_records.h"

#include <algorithm>
#include <vector>

namespace AolAutomation::FakeClient {

namespace {

constexpr std::size_t kNamePointerOffset = 24;
constexpr std::size_t kNameOffset = 6;
constexpr std::size_t kNameField = 16;
constexpr std::size_t kMemberRecordSize = 32;

}  // namespace

std::uint32_t LayMemberRecord(ClientHost& host, const std::string& name) {
    std::string bytes(kNameOffset, 'N');
    bytes += name;
    bytes.push_back('\0');
    bytes.resize(std::max(bytes.size(), kNameOffset + kNameField) + 8, '#');
    const std::uint32_t nameAddress =
        host.AllocateMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    std::vector<std::uint8_t> record(kMemberRecordSize, 0xEE);
    for (std::size_t i = 0; i < 4; ++i)
        record[kNamePointerOffset + i] = static_cast<std::uint8_t>(nameAddress >> (8 * i));
    return host.AllocateMemory(record);
}

}  // namespace AolAutomation::FakeClient
