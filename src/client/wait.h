#pragma once
// The bounded wait every routine's loop is built on.

#include <functional>

namespace AolAutomation {

// Lets the window system deliver pending messages once.
void DeliverMessages();

// Runs `pass` again and again until it returns true or the library's wait limit has passed on the steady
// clock. Between two passes it sleeps until a message comes, for at most a hundredth of a second.
// Returns true when `pass` succeeded, false at the limit. `pass` does its own message delivery, if any.
bool WaitUntil(const std::function<bool()>& pass);

}  // namespace AolAutomation
