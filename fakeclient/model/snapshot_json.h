#pragma once
// The snapshot as a JSON document, and back. The document (docs/client-snapshots.md):
//   {"format": "aol-client-snapshot", "version": 1, "frame": WINDOW or null, "dialogs": [WINDOW, ...],
//    "menuBar": [ITEM, ...]}
//   WINDOW: {"handle": "0x00001000", "class": "...", "caption": "...", "visible": true, "client": true,
//            "process": 200, "processName": "...", "text": "...", "items": ["...", ...],
//            "members": ["..." or null, ...], "children": [WINDOW, ...]}
//   ITEM: {"text": "...", "id": 101} | {"separator": true} | {"text": "...", "items": [ITEM, ...]}
// "members" gives the member list's entries' names as read from the client's memory, null for an entry
// whose records could not be read. Texts are UTF-8 in the document and the client's Windows-1252 bytes in the
// snapshot. "text", "items" and "members" appear only where they were captured; children are in sibling
// order, topmost first. Reading ignores members it does not know, so later versions may add some.

#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "fakeclient/model/client_snapshot.h"

namespace AolAutomation::FakeClient {

inline constexpr std::size_t kMostSnapshotWindows = 20000;  // the most windows a snapshot may hold
inline constexpr std::size_t kMostSnapshotEntries = 65536;  // the most entries of one list or menu

// The snapshot as a document, a window a line.
std::string SnapshotJson(const ClientSnapshot& snapshot);
// The same document written to `out` as it is made, a piece at a time.
void WriteSnapshotJson(const ClientSnapshot& snapshot, std::ostream& out);

// The snapshot the document holds, or what is wrong with it and where ("line 3, column 7: ...").
std::variant<ClientSnapshot, std::string> ReadSnapshotJson(std::string_view document);

// The same from a file: at most kMostJsonBytes are read; the error names the file.
std::variant<ClientSnapshot, std::string> ReadSnapshotFile(const std::string& path);

}  // namespace AolAutomation::FakeClient
