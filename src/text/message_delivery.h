#pragma once
// How the text routines that work line by line (IndentLines, FlipText) let the window system deliver the
// thread's pending messages before each line.

#include <functional>

namespace AolAutomation {

// A routine that lets the window system deliver every pending message of the thread once.
using TextMessageDelivery = std::function<void()>;

// Installs the routine that DeliverTextMessages runs and returns the one it replaces. None is installed
// at start, and then DeliverTextMessages does nothing.
TextMessageDelivery SetTextMessageDelivery(TextMessageDelivery delivery);

// Runs the installed routine once, if there is one. The routine may install another while it runs.
void DeliverTextMessages();

}  // namespace AolAutomation
