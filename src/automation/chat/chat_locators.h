#pragma once
// The chat room, its input box and member list, and the member window.

#include <array>

#include "automation/chat/chat_room.h"
#include "automation/chat/member_list.h"
#include "client/client_locators.h"
#include "client/locator.h"

namespace AolAutomation::Locators {

// The locator of the chat room.
inline constexpr Locator kChatRoom{.subsystem = "chat",
                                   .name = "chat room",
                                   .looksFor =
                                       "the topmost \"AOL Child\" with \"RICHCNTL\", \"_AOL_Listbox\", "
                                       "\"_AOL_Icon\" and \"_AOL_Static\" children",
                                   .within = &kMdiArea,
                                   .whenClosed = "no chat room is open",
                                   .find = FindChatRoom,
                                   .in = nullptr,
                                   .routine = "FindChatRoom"};
// The locator of the room input box.
inline constexpr Locator kRoomInputBox{.subsystem = "chat",
                                       .name = "room input box",
                                       .looksFor = "the chat room's second \"RICHCNTL\"",
                                       .within = &kChatRoom,
                                       .whenClosed = {},
                                       .find = nullptr,
                                       .in = ChatInputBox,
                                       .routine = "ChatInputBox"};
// The locator of the member list.
inline constexpr Locator kRoomMemberList{.subsystem = "chat",
                                         .name = "member list",
                                         .looksFor = "the chat room's \"_AOL_Listbox\"",
                                         .within = &kChatRoom,
                                         .whenClosed = {},
                                         .find = nullptr,
                                         .in = RoomMemberList,
                                         .routine = "RoomMemberList"};
// The locator of the member window.
inline constexpr Locator kMemberWindow{.subsystem = "chat",
                                       .name = "member window",
                                       .looksFor =
                                           "the topmost \"AOL Child\" with \"_AOL_Checkbox\", "
                                           "\"_AOL_Static\", \"_AOL_Glyph\" and two \"_AOL_Icon\"",
                                       .within = &kMdiArea,
                                       .whenClosed = "no member window is open",
                                       .find = FindMemberWindow,
                                       .in = nullptr,
                                       .routine = "FindMemberWindow"};
// The locator of the member window check box.
inline constexpr Locator kMemberWindowCheckBox{.subsystem = "chat",
                                               .name = "member window check box",
                                               .looksFor = "the member window's \"_AOL_Checkbox\"",
                                               .within = &kMemberWindow,
                                               .whenClosed = {},
                                               .find = nullptr,
                                               .in = MemberWindowCheckBox,
                                               .routine = "MemberWindowCheckBox"};

// In the order the inspector reports them, each after the one it looks in.
inline constexpr std::array kChat{&kChatRoom, &kRoomInputBox, &kRoomMemberList, &kMemberWindow,
                                  &kMemberWindowCheckBox};

}  // namespace AolAutomation::Locators
