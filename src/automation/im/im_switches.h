#pragma once
// Switching the receipt of instant messages on and off, for everyone or for one member. Each sends "=)"
// through SendIM to the client's switch names: "$IM_ON" or "$IM_OFF", alone or followed by ", " and the
// screen name. Each returns as SendIM does.

#include <string>

namespace AolAutomation {

// Lets instant messages from everyone in again: sends "=)" to "$IM_ON".
void TurnIMsOn();
// Blocks instant messages from everyone: sends "=)" to "$IM_OFF".
void TurnIMsOff();
// Lets instant messages from `screenName` in again: sends "=)" to "$IM_ON, " and the screen name.
void TurnIMsOnFor(const std::u16string& screenName);
// Blocks instant messages from `screenName`: sends "=)" to "$IM_OFF, " and the screen name.
void TurnIMsOffFor(const std::u16string& screenName);

}  // namespace AolAutomation
