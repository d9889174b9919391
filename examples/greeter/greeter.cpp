#include "greeter.h"

#include <algorithm>

#include <AolAutomation/chat.h>
#include <AolAutomation/client.h>

namespace Greeter {

std::vector<std::u16string> MembersNow() {
    AolAutomation::MemoryList list;
    AolAutomation::MemberNamesToList(list, false);
    return list.Items();
}

std::u16string Greeting(const std::u16string& name) {
    return u"Welcome to the room, " + name + u"!";
}

int GreetNewcomers(const std::vector<std::u16string>& before, const std::vector<std::u16string>& now) {
    int greeted = 0;
    for (const std::u16string& name : now) {
        if (std::find(before.begin(), before.end(), name) != before.end()) continue;
        AolAutomation::ChatSend(Greeting(name));
        ++greeted;
    }
    return greeted;
}

int Watch(int seconds, int looks) {
    AolAutomation::WindowHandle room = AolAutomation::FindChatRoom();
    std::vector<std::u16string> before = MembersNow();
    int greeted = 0;
    for (int look = 0; looks == 0 || look < looks; ++look) {
        AolAutomation::Pause(seconds);
        const AolAutomation::WindowHandle roomNow = AolAutomation::FindChatRoom();
        std::vector<std::u16string> now = MembersNow();
        // In another room, or none, everyone there is new to the greeter but not to the room.
        if (roomNow == room && roomNow != 0) greeted += GreetNewcomers(before, now);
        room = roomNow;
        before = std::move(now);
    }
    return greeted;
}

}  // namespace Greeter
