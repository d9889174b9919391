#pragma once
// Switching the receipt of instant messages on and off, for everyone or for one member. Each sends "=)"
// through SendIM to the client's switch names: "$IM_ON" or "$IM_OFF", alone or followed by ", " and the
// screen name. Each returns as SendIM does.

#include <string>

namespace AolAutomation {

void TurnIMsOn();
void TurnIMsOff();
void TurnIMsOnFor(const std::u16string& screenName);
void TurnIMsOffFor(const std::u16string& screenName);

}  // namespace AolAutomation
