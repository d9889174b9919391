#include "automation/chat/room_entry.h"

#include "automation/navigation/keyword.h"

namespace AolAutomation {

void EnterRoom2(const std::u16string& text) {
    Keyword(u"aol://2719:2-2-" + text);
}

void EnterRoom21(const std::u16string& text) {
    Keyword(u"aol://2719:21-2-" + text);
}

void EnterRoom61(const std::u16string& text) {
    Keyword(u"aol://2719:61-2-" + text);
}

}  // namespace AolAutomation
