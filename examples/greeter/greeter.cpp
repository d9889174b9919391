#include "greeter.h"

#include <algorithm>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "client/pause.h"
#include "client/program_controls.h"

namespace Greeter {

namespace {

// The member names as the library hands them over: a list of the program's own.
class NameList final : public AolAutomation::ProgramList {
  public:
    void AddItem(const std::u16string& text) override { names.push_back(text); }
    std::int32_t ItemCount() override { return static_cast<std::int32_t>(names.size()); }
    std::u16string ItemText(std::int32_t index) override {
        return index >= 0 && index < ItemCount() ? names[static_cast<std::size_t>(index)] : std::u16string();
    }
    std::vector<std::u16string> names;
};

}  // namespace

std::vector<std::u16string> MembersNow() {
    NameList list;
    AolAutomation::MemberNamesToList(list, false);
    return list.names;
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
