#pragma once
// A room member's records as the client keeps them in its memory: the member record, whose 32-bit
// little-endian word at offset 24 points at the name record, whose bytes from offset 6 are the screen name
// ending with a NUL.

#include <cstdint>
#include <string>

#include "fakeclient/model/chat_scenario.h"
#include "fakeclient/model/client_host.h"

namespace AolAutomation::FakeClient {

// An address no host gives out (below kFirstAllocatable), for an entry whose records cannot be read.
inline constexpr std::uint32_t kUnreadableMemberRecord = 0x0100;

// Lays both records of `name` into the client's memory as `kind` has them and gives the value the member
// list's entry carries: the member record's address, kUnreadableMemberRecord, or 0. No byte around the name
// is a NUL but the one that ends it, so a read at a wrong offset, or one that runs past the end of the name,
// gives a wrong name.
std::uint32_t LayMemberRecord(ClientHost& host, const std::string& name,
                              MemberRecord kind = MemberRecord::Readable);

}  // namespace AolAutomation::FakeClient
