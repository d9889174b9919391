#pragma once
// Chat in one include: the open room and ChatSend, room links, the member list, the paced scroller.

#include "automation/chat/chat_room.h"
#include "automation/chat/chat_scroll.h"
#include "automation/chat/member_list.h"
#include "automation/chat/room_entry.h"
