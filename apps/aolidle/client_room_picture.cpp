#include "apps/aolidle/client_room_picture.h"

#include <algorithm>

#include "client/ansi_text.h"

namespace AolIdle {

using AolAutomation::FromAnsi;

ClientRoomPicture::ClientRoomPicture(const AolAutomation::FakeClient::ClientModel& client,
                                     AolAutomation::WindowHandle room, std::size_t scrollbackLines)
    : client_(client), room_(room), lines_(scrollbackLines) {
    if (Open()) lines_.Add({u"OnlineHost", u"*** You are in \"" + Name() + u"\". ***"});
}

bool ClientRoomPicture::Open() const {
    return room_ != 0 && !client_.Chat().RoomName(room_).empty();
}

std::u16string ClientRoomPicture::Name() const {
    return Open() ? FromAnsi(client_.Chat().RoomName(room_)) : std::u16string();
}

std::vector<std::u16string> ClientRoomPicture::Members() const {
    std::vector<std::u16string> members;
    if (!Open()) return members;
    for (const std::string& member : client_.Chat().Members(room_))
        members.push_back(FromAnsi(member));
    return members;
}

const Tui::Scrollback& ClientRoomPicture::Lines() {
    const std::size_t count = client_.Chat().RoomLineCount(room_);
    if (count > copied_) {
        // Lines that would only push each other out of the scrollback are not copied at all.
        const std::size_t first = std::max(copied_, count - std::min(count, lines_.Capacity()));
        for (const auto& line : client_.Chat().RoomLinesFrom(room_, first))
            lines_.Add({FromAnsi(line.speaker), FromAnsi(line.text)});
    }
    copied_ = count;
    return lines_;
}

}  // namespace AolIdle
