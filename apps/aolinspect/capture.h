#pragma once
// The client captured as a snapshot the double can play: every window under its frame and its top-level
// dialogs with class, caption, sibling order, visibility and owning process, the entries of its lists,
// the texts of its edits and views, the frame's menu bar with the items' identifiers, and the room's
// member names as the library reads them from the client's memory. Like the inspection it only looks.

#include "apps/aolinspect/inspect.h"
#include "apps/aolinspect/window_reads.h"
#include "fakeclient/model/client_snapshot.h"

namespace AolInspect {

struct ClientCapture {
    AolAutomation::FakeClient::ClientSnapshot snapshot;
    // Whether a window went away during the capture: it is left out, with the windows below it, and the
    // rest is captured all the same.
    bool changed = false;
    // What the texts took of their budget, and whether one was cut for want of it.
    TextBudget budget;
};

// The capture, and whether the client changed during it.
ClientCapture CaptureClientTree(const ProcessNames& processNames = {});

// The capture's snapshot alone.
AolAutomation::FakeClient::ClientSnapshot CaptureClient(const ProcessNames& processNames = {});

}  // namespace AolInspect
