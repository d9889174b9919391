#pragma once
// What a test asks of the client double's own windows and its chat rooms: the frame, the keyword box, the
// MDI children, the "America Online" dialog, and the rooms with their members and lines.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/window_handle.h"

namespace AolAutomation::FakeClient {

// A message one of the client's windows received, as the client saw it.
struct Received {
    std::uint32_t message = 0;  // the message number (WM_CHAR, ...)
    std::uint32_t wParam = 0;   // the first parameter
    std::int32_t lParam = 0;    // the second parameter; 0 for a message that carried text or a buffer
    std::string text;           // the text it carried in; empty for none
    // Equal when every field is.
    friend bool operator==(const Received&, const Received&) = default;
};

// How a member's entry in the room's member list leads to the member's name in the client's memory.
enum class MemberRecord {
    // Item value -> member record, whose offset 24 points at a name record holding the name from offset 6
    // and a NUL after it.
    Readable,
    // As Readable, but the name's bytes run on into further bytes with no NUL anywhere after them.
    NameWithoutNul,
    // As Readable, with the NUL right at offset 6: an empty name, whatever the member is called.
    EmptyName,
    // The item value points at memory the client never allocated.
    RecordUnreadable,
    // The member record is there; its name pointer points at memory the client never allocated.
    NameUnreadable,
    // The entry's item value is 0.
    ZeroItemValue,
};

// A member of a room as the client lists it.
struct Member {
    // A member with a readable record and the check box clear, so a list of members can be written as
    // a list of names.
    Member(const char* memberName) : name(memberName) {}
    // A member with its record and the state of its check box.
    Member(std::string memberName, MemberRecord memberRecord = MemberRecord::Readable, bool isTicked = false)
        : name(std::move(memberName)), record(memberRecord), ticked(isTicked) {}
    // The screen name, as the member list shows it.
    std::string name;
    // How the member's entry leads to the name in the client's memory.
    MemberRecord record = MemberRecord::Readable;
    // The state of the check box in the member's window.
    bool ticked = false;
    // Equal when every field is.
    friend bool operator==(const Member&, const Member&) = default;
};

// What the client does when it is taken to a room link ("aol://2719:" form "-2-" room name).
struct RoomLinkReaction {
    // From the link to the room (or the dialog), in seconds.
    double delaySeconds = 0;
    // The room is full: the "America Online" dialog with an "OK" button comes instead of the room.
    bool full = false;
    // The members the room lists when it opens.
    std::vector<Member> members;
    // Equal when every field is.
    friend bool operator==(const RoomLinkReaction&, const RoomLinkReaction&) = default;
};

// The client's frame and what opens on it: its MDI children, the Welcome window, the dialog, the keyword box,
// and what each of its windows received.
class FrameScenario {
  public:
    virtual ~FrameScenario() = default;

    // Another "AOL Child" on top, with one child window of each class given, in that order.
    virtual WindowHandle OpenChild(const std::string& caption,
                                   const std::vector<std::string>& childClasses) = 0;
    // The Welcome window of a signed-on member.
    virtual WindowHandle ShowWelcome(const std::string& screenName) = 0;
    // Destroys the window and its children, and forgets it as a room or an instant-message window.
    virtual void CloseWindow(WindowHandle window) = 0;
    // The client's "America Online" dialog, on top of the top-level windows: a "Static" showing `text` and
    // one "Button" per caption. A space-bar press on a button ends the dialog, which goes on the client's
    // next turn, as a dialog's own loop ends. Returns the dialog.
    virtual WindowHandle ShowDialog(const std::string& text, const std::vector<std::string>& buttons) = 0;
    // Every message a window of the client received, oldest first.
    virtual std::vector<Received> MessagesReceived(WindowHandle window) = 0;
    // The keywords the keyword box went to, oldest first.
    virtual std::vector<std::string> KeywordsReceived() = 0;
    // Windows of the tree, for tests that address them directly: the client's frame, "AOL Frame25".
    virtual WindowHandle Frame() = 0;
    // The toolbar's keyword box, the edit inside its combo box.
    virtual WindowHandle KeywordBox() = 0;
};

// The client's chat rooms, as a test opens and reads them.
class ChatScenario {
  public:
    virtual ~ChatScenario() = default;

    // A chat room named `name` on top of the MDI children, listing `members` with their records in the
    // client's memory. A double click on the list opens the selected member's window. Returns the room.
    virtual WindowHandle OpenRoom(const std::string& name, const std::vector<Member>& members) = 0;
    // How the client answers the room links it is taken to from now on; before this, it ignores them.
    virtual void SetRoomLinkReaction(const RoomLinkReaction& reaction) = 0;
    // The room's lines, byte for byte, oldest first: those its input box sent and those its members said.
    virtual std::vector<std::string> Transcript(WindowHandle room) = 0;
    // The room's input box; 0 when `room` is not an open room.
    virtual WindowHandle InputBox(WindowHandle room) = 0;
    // A line `speaker` says joins the end of the room, as the room's members see it; with no speaker, as
    // the room itself posts it. Nothing happens when `room` is not an open room.
    virtual void MemberSays(WindowHandle room, const std::string& speaker, const std::string& line) = 0;
};

}  // namespace AolAutomation::FakeClient

// The frame's rows: one per operation of FrameScenario above, with its result, name, parameters and the names
// passed on, from which the proxies for a client on another thread or in another process and that process's
// side of the control channel are made. A new operation is a declaration above, a row here and what the model
// does for it.
#define AOL_FRAME_OPERATIONS(X)                                                                            \
    X(WindowHandle, OpenChild, (const std::string& caption, const std::vector<std::string>& childClasses), \
      (caption, childClasses))                                                                             \
    X(WindowHandle, ShowWelcome, (const std::string& screenName), (screenName))                            \
    X(void, CloseWindow, (WindowHandle window), (window))                                                  \
    X(WindowHandle, ShowDialog, (const std::string& text, const std::vector<std::string>& buttons),        \
      (text, buttons))                                                                                     \
    X(std::vector<Received>, MessagesReceived, (WindowHandle window), (window))                            \
    X(std::vector<std::string>, KeywordsReceived, (), ())                                                  \
    X(WindowHandle, Frame, (), ())                                                                         \
    X(WindowHandle, KeywordBox, (), ())
// The rows of the chat rooms' operations, as those of the frame's above.
#define AOL_CHAT_OPERATIONS(X)                                                                    \
    X(WindowHandle, OpenRoom, (const std::string& name, const std::vector<Member>& members),      \
      (name, members))                                                                            \
    X(void, SetRoomLinkReaction, (const RoomLinkReaction& reaction), (reaction))                  \
    X(std::vector<std::string>, Transcript, (WindowHandle room), (room))                          \
    X(WindowHandle, InputBox, (WindowHandle room), (room))                                        \
    X(void, MemberSays, (WindowHandle room, const std::string& speaker, const std::string& line), \
      (room, speaker, line))
