#include "automation/chat/room_entry.h"

#include "automation/chat/chat_room.h"
#include "automation/navigation/keyword.h"
#include "client/backend.h"
#include "client/client_dialog.h"
#include "client/wait.h"
#include "client/window_primitives.h"
#include "text/letter_case.h"
#include "text/replace_text.h"

namespace AolAutomation {

namespace {

// A room name as the wait compares it: no spaces, lower case.
std::u16string Normalised(std::u16string name) {
    ReplaceText(name, u" ", u"");
    return LowerCaseText(name);
}

struct RoomFullDialog {
    WindowHandle dialog = 0;
    WindowHandle button = 0;
};

RoomFullDialog FindRoomFullDialog() {
    RoomFullDialog found;
    found.dialog = FindClientDialog();
    found.button = DialogOkButton(found.dialog);
    return found;
}

}  // namespace

void EnterRoom2(const std::u16string& text) {
    Keyword(u"aol://2719:2-2-" + text);
}

void EnterRoom21(const std::u16string& text) {
    Keyword(u"aol://2719:21-2-" + text);
}

void EnterRoom61(const std::u16string& text) {
    Keyword(u"aol://2719:61-2-" + text);
}

void WaitForRoom(std::u16string& text) {
    const WalkBudget budget;
    text = Normalised(text);
    RoomFullDialog last;
    const bool ended = WaitUntil([&] {
        DeliverMessages();
        const std::u16string caption = Normalised(GetCaption(FindChatRoom()));
        last = FindRoomFullDialog();
        return (last.dialog != 0 && last.button != 0) || caption == text;
    });
    if (!ended) return;
    DeliverMessages();
    if (last.dialog != 0) {
        const bool gone = WaitUntil([&] {
            DeliverMessages();
            PressSpace(last.button);
            PressSpace(last.button);
            last = FindRoomFullDialog();
            return last.dialog == 0 && last.button == 0;
        });
        if (!gone) return;
    }
    DeliverMessages();
}

}  // namespace AolAutomation
