#pragma once
// The client captured as a snapshot the double can play: every window under its frame and its top-level
// dialogs with class, caption, sibling order, visibility and owning process, the entries of its lists,
// the texts of its edits and views, the frame's menu bar with the items' identifiers, and the room's
// member names as the library reads them from the client's memory. Like the inspection it only looks.

#include "apps/aolinspect/inspect.h"
#include "fakeclient/model/client_snapshot.h"

namespace AolInspect {

AolAutomation::FakeClient::ClientSnapshot CaptureClient(const ProcessNames& processNames = {});

}  // namespace AolInspect
