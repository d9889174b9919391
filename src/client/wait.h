#pragma once
// The bounded wait every routine's loop is built on.

#include <functional>

namespace AolAutomation {

// Lets the window system deliver pending messages once.
void DeliverMessages();

// Runs `pass` again and again until it returns true or the library's wait limit has passed on the steady
// clock. Between two passes it sleeps until a message comes or the window system reports that another
// thread made, destroyed, showed, hid or retitled a window; without either it looks again after a
// thousandth of a second, then after twice as long each time, at most a sixtieth of a second (16 ms) for the
// first second and a quarter of a second after it, and after whatever woke it from a thousandth again.
// Each pass has kMostWalkSteps lookups of its own (client/backend.h); once a walk in it is refused one, the
// wait gives up at once: no real client leads a look that far.
// Returns true when `pass` succeeded, false at the limit. `pass` does its own message delivery, if any.
bool WaitUntil(const std::function<bool()>& pass);

}  // namespace AolAutomation
