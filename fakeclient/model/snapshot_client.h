#pragma once
// A static client played from a snapshot: the captured windows with their classes, captions, sibling
// order and visibility, the frame's menu bar, list windows answering the list-box messages with the
// captured entries, edits and views answering WM_GETTEXT with the captured text (and keeping what
// WM_SETTEXT puts there), and the room's member records laid into the client's memory so the member-list
// routines read the captured names. It reacts to nothing else: no keyword goes anywhere, no click opens a
// window, no line reaches a room, no menu command runs.
// Where the host gives out window handles in order (the simulated desktop), the windows get the handles
// they were captured with, as long as those are free and ascending.

#include <map>
#include <memory>
#include <string>

#include "fakeclient/model/client_host.h"
#include "fakeclient/model/client_snapshot.h"
#include "fakeclient/model/list_box_model.h"

namespace AolAutomation::FakeClient {

// The static client itself: builds the snapshot's windows on a host and answers their reads.
class SnapshotClient {
  public:
    // Builds the snapshot's windows on `host`, which must outlive the client.
    SnapshotClient(ClientHost& host, const ClientSnapshot& snapshot);
    ~SnapshotClient();  // leaves its windows on the host
    // Not copyable: the handlers of its windows point back at it.
    SnapshotClient(const SnapshotClient&) = delete;
    SnapshotClient& operator=(const SnapshotClient&) = delete;

    // The frame as played; 0 when the snapshot has none.
    WindowHandle Frame() const { return frame_; }
    // The window played for the snapshot's window with the captured handle; 0 for none.
    WindowHandle Played(std::uint32_t capturedHandle) const;
    // The text a window answers WM_GETTEXT with now; empty for one that keeps none.
    std::string Text(WindowHandle window) const;
    // How many of the snapshot's windows the host could not make as captured (their caption whole), with
    // the windows below them: a player that wants every window refuses the snapshot when this is not 0.
    std::size_t Unplayed() const { return unplayed_; }

  private:
    WindowHandle Create(const SnapshotWindow& window, WindowHandle parent);
    void Answer(WindowHandle played, const SnapshotWindow& window);
    MenuHandle BuildMenu(const std::vector<SnapshotMenuItem>& items, bool dropDown);

    ClientHost& host_;
    WindowHandle frame_ = 0;
    std::map<std::uint32_t, WindowHandle> played_;
    std::map<WindowHandle, std::string> texts_;
    std::map<WindowHandle, std::unique_ptr<ListBoxModel>> lists_;
    std::size_t unplayed_ = 0;
};

}  // namespace AolAutomation::FakeClient
