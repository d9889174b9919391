#include "fakeclient/model/member_records.h"

#include <algorithm>
#include <vector>

namespace AolAutomation::FakeClient {

namespace {

constexpr std::size_t kNamePointerOffset = 24;
constexpr std::size_t kNameOffset = 6;
constexpr std::size_t kNameField = 16;
constexpr std::size_t kMemberRecordSize = 32;
// Where a readable member record's name pointer points when its name cannot be read.
constexpr std::uint32_t kUnreadableName = 0x0200;
static_assert(kUnreadableName + kNameOffset + kNameField < kFirstAllocatable);
static_assert(kUnreadableMemberRecord + kMemberRecordSize < kFirstAllocatable);

}  // namespace

std::uint32_t LayMemberRecord(ClientHost& host, const std::string& name, MemberRecord kind) {
    if (kind == MemberRecord::ZeroItemValue) return 0;
    if (kind == MemberRecord::RecordUnreadable) return kUnreadableMemberRecord;
    std::uint32_t nameAddress = kUnreadableName;
    if (kind != MemberRecord::NameUnreadable) {
        std::string bytes(kNameOffset, 'N');
        if (kind != MemberRecord::EmptyName) bytes += name;
        if (kind == MemberRecord::NameWithoutNul) {
            bytes.append(kNameField, '~');
        } else {
            bytes.push_back('\0');
            bytes.resize(std::max(bytes.size(), kNameOffset + kNameField) + 8, '#');
        }
        nameAddress = host.AllocateMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    std::vector<std::uint8_t> record(kMemberRecordSize, 0xEE);
    for (std::size_t i = 0; i < 4; ++i)
        record[kNamePointerOffset + i] = static_cast<std::uint8_t>(nameAddress >> (8 * i));
    return host.AllocateMemory(record);
}

}  // namespace AolAutomation::FakeClient
