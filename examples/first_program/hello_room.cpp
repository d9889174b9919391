#include "hello_room.h"

#include <AolAutomation/AolAutomation.h>

namespace HelloRoom {

bool SayInRoom(const std::u16string& line) {
    if (AolAutomation::FindChatRoom() == 0) return false;
    AolAutomation::ChatSend(line);
    return true;
}

int SaveMembers(const std::u16string& path) {
    AolAutomation::MemoryList members;
    AolAutomation::MemberNamesToList(members, false);
    AolAutomation::SaveListBox(path, members);
    return members.ItemCount();
}

}  // namespace HelloRoom
