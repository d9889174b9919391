#pragma once
// The client's chat rooms: each room's transcript, input box and member list with the members' records in
// the client's memory, the member windows a double click opens, and the rooms the room links open.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/window_handle.h"
#include "fakeclient/model/chat_scenario.h"
#include "fakeclient/model/room_ring.h"

namespace AolAutomation::FakeClient {

class ClientModel;

// The chat part of the client model, which answers the scenario's room requests and the views that follow
// a room; a room's state goes when its window closes.
class ChatModel final : public ChatScenario {
  public:
    // No room is open, and room links open none until a reaction is set.
    explicit ChatModel(ClientModel& client) : client_(client) {}

    WindowHandle OpenRoom(const std::string& name, const std::vector<Member>& members) override;
    void SetRoomLinkReaction(const RoomLinkReaction& reaction) override { roomLinkReaction_ = reaction; }
    std::vector<std::string> Transcript(WindowHandle room) override;
    WindowHandle InputBox(WindowHandle room) override;
    void MemberSays(WindowHandle room, const std::string& speaker, const std::string& line) override;
    // A line joins the end of the room as other members would post it, with no speaker.
    void MemberSays(WindowHandle room, const std::string& line) { MemberSays(room, "", line); }

    // Takes the client to `keyword`; true when it is a room link.
    bool GoTo(const std::string& keyword);
    // Forgets the room: the window system may give its handle to a new window.
    void Forget(WindowHandle window) { rooms_.erase(window); }

    // The room's member list; 0 when `room` is not an open room.
    WindowHandle MemberList(WindowHandle room) const;
    // A member comes into the room: a new entry at the end of its member list, with its record.
    void MemberEnters(WindowHandle room, const Member& member);
    // Whether the check box of the room's member at `index` is ticked.
    bool MemberTicked(WindowHandle room, std::size_t index) const;
    // How long after a double click the member's window opens; nothing: it never opens.
    void SetMemberWindowDelay(std::optional<double> seconds) { memberWindowDelay_ = seconds; }
    // From now on the member windows' check boxes ignore clicks (or again take them).
    void SetCheckBoxesStuck(bool stuck) { checkBoxesStuck_ = stuck; }
    // Called after each line that reaches a room.
    void SetTranscriptListener(std::function<void(WindowHandle room, const std::string& line)> listener) {
        transcriptListener_ = std::move(listener);
    }
    // Called after each line that reaches a room, with its speaker.
    void SetRoomLineListener(std::function<void(WindowHandle room, const RoomLine& line)> listener) {
        roomLineListener_ = std::move(listener);
    }
    // The room's name; empty when `room` is not an open room.
    std::string RoomName(WindowHandle room) const;
    // The names in the room's member list, in list order; empty when `room` is not an open room.
    std::vector<std::string> Members(WindowHandle room) const;
    // The room's lines with their speakers from the `first`-th (from 0, counting every line the room has
    // had) on, oldest first, starting no earlier than the oldest line still kept; the lines the room's
    // input box sent come from the signed-on member (the Welcome window's name).
    std::vector<RoomLine> RoomLinesFrom(WindowHandle room, std::size_t first = 0) const;
    // How many lines the room has had, so a view that keeps up with the room copies only what is new.
    std::size_t RoomLineCount(WindowHandle room) const;

    // A room keeps its latest lines, as many as its pane can show, within kRoomBytesKept bytes of speakers
    // and texts (room for lines of 200 bytes on average); older ones drop off the top, and a line longer
    // than the bytes alone keeps its first bytes.
    static constexpr std::size_t kRoomLinesKept = 10000;
    static constexpr std::size_t kRoomBytesKept = 2 * 1024 * 1024;

  private:
    struct Room {
        WindowHandle transcript = 0;
        WindowHandle input = 0;
        WindowHandle members = 0;
        RoomRing lines{kRoomLinesKept, kRoomBytesKept};  // taken whole when the room opens
        std::vector<Member> memberList;
    };

    std::uint32_t PlaceMemberRecord(const Member& member);
    void OpenMemberWindow(WindowHandle room, std::size_t index);
    Member* FindMember(WindowHandle room, std::size_t index);

    ClientModel& client_;
    std::map<WindowHandle, Room> rooms_;
    std::optional<RoomLinkReaction> roomLinkReaction_;
    std::optional<double> memberWindowDelay_ = 0.0;
    bool checkBoxesStuck_ = false;
    std::function<void(WindowHandle, const std::string&)> transcriptListener_;
    std::function<void(WindowHandle, const RoomLine&)> roomLineListener_;
};

}  // namespace AolAutomation::FakeClient
