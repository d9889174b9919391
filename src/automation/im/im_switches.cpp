#include "automation/im/im_switches.h"

#include "automation/im/send_im.h"

namespace AolAutomation {

namespace {

constexpr const char16_t* kSwitchMessage = u"=)";

}  // namespace

void TurnIMsOn() {
    SendIM(u"$IM_ON", kSwitchMessage);
}

void TurnIMsOff() {
    SendIM(u"$IM_OFF", kSwitchMessage);
}

void TurnIMsOnFor(const std::u16string& screenName) {
    SendIM(u"$IM_ON, " + screenName, kSwitchMessage);
}

void TurnIMsOffFor(const std::u16string& screenName) {
    SendIM(u"$IM_OFF, " + screenName, kSwitchMessage);
}

}  // namespace AolAutomation
