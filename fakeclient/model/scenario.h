#pragma once
// What a test or a demo asks of the client double: open windows, read back what the client saw.
// In-process it is the model itself; for a client in another process it is a proxy.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/window_handle.h"
#include "fakeclient/model/menu_scenario.h"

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
};

// What the client does when it is taken to a room link ("aol://2719:" form "-2-" room name).
struct RoomLinkReaction {
    // From the link to the room (or the dialog), in seconds.
    double delaySeconds = 0;
    // The room is full: the "America Online" dialog with an "OK" button comes instead of the room.
    bool full = false;
    // The members the room lists when it opens.
    std::vector<Member> members;
};

// ---- Instant messages ----

// What the client does when it is taken to the Send Instant Message link ("aol://9293:" + screen name).
struct SendIMReaction {
    // From the link to the window, in seconds.
    double delaySeconds = 0;
    // From each of the window's controls to the next, in seconds: the message box first, then the icons
    // one by one.
    double stepSeconds = 0;
    // How many "_AOL_Icon" children the window ends up with: the ninth sends, the tenth asks whether the
    // member can receive IMs.
    std::int32_t icons = 10;
    // The members signed on. Sending to anyone else, to a member who takes no IMs, or while the user's IMs
    // are off (for everyone or for that member), brings the "America Online" dialog instead.
    std::vector<std::string> signedOn;
    // The members signed on who take no IMs.
    std::vector<std::string> refusing;
    // What the availability dialog's answer shows before the answer itself: it is empty when the dialog
    // comes, then shows each of these texts answerStepSeconds after the one before, and the answer
    // answerStepSeconds after the last.
    std::vector<std::string> answerFirst;
    // The time between the availability answer's texts, in seconds.
    double answerStepSeconds = 0;
};

// An instant message the Send Instant Message window sent.
struct SentIM {
    std::string to;       // the recipient box's text as it went: a screen name
    std::string message;  // the message box's text as it went
    // Equal when both fields are.
    friend bool operator==(const SentIM&, const SentIM&) = default;
};

// The user's IM switches: on or off for everyone, and the members they are off for.
struct IMSwitches {
    bool on = true;                   // false while IMs are off for everyone
    std::vector<std::string> offFor;  // the members IMs are off for, in the order they were turned off
    // Equal when both fields are.
    friend bool operator==(const IMSwitches&, const IMSwitches&) = default;
};

// A mail the client sent: the recipient, subject and text fields as they stood when it went.
struct SentMail {
    std::string to;       // the recipient field
    std::string subject;  // the subject field
    std::string body;     // the text field
    // Equal when all three fields are.
    friend bool operator==(const SentMail&, const SentMail&) = default;
};

// The scenario interface: builds the client's windows for a test and reports what the client received,
// showed and sent. Handles are those of the client's windows on the desktop it runs on.
class Scenario {
  public:
    virtual ~Scenario() = default;

    // A chat room named `name` on top of the MDI children, listing `members` with their records in the
    // client's memory. A double click on the list opens the selected member's window. Returns the room.
    virtual WindowHandle OpenRoom(const std::string& name, const std::vector<Member>& members) = 0;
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
    // How the client answers the room links it is taken to from now on; before this, it ignores them.
    virtual void SetRoomLinkReaction(const RoomLinkReaction& reaction) = 0;

    // The room's lines, byte for byte, oldest first: those its input box sent and those its members said.
    virtual std::vector<std::string> Transcript(WindowHandle room) = 0;
    // Every message a window of the client received, oldest first.
    virtual std::vector<Received> MessagesReceived(WindowHandle window) = 0;
    // The keywords the keyword box went to, oldest first.
    virtual std::vector<std::string> KeywordsReceived() = 0;
    // Windows of the tree, for tests that address them directly: the client's frame, "AOL Frame25".
    virtual WindowHandle Frame() = 0;
    // The room's input box; 0 when `room` is not an open room.
    virtual WindowHandle InputBox(WindowHandle room) = 0;
    // The toolbar's keyword box, the edit inside its combo box.
    virtual WindowHandle KeywordBox() = 0;

    // Instant messages.
    // An instant-message window on top of the MDI children, captioned `captionPrefix` + "Instant Message
    // From: " + sender, with an empty conversation, a reply box and ten icons (the ninth sends the reply).
    virtual WindowHandle OpenIM(const std::string& sender, const std::string& captionPrefix) = 0;
    // A message from the window's sender joins the end of its conversation.
    virtual void IMArrives(WindowHandle window, const std::string& message) = 0;
    // The conversation's lines as the window shows them ("Bob:\t hello"), oldest first.
    virtual std::vector<std::string> IMConversation(WindowHandle window) = 0;
    // How the client answers the Send Instant Message link from now on; before this, it ignores it.
    virtual void SetSendIMReaction(const SendIMReaction& reaction) = 0;
    // The instant messages the Send Instant Message windows sent, oldest first.
    virtual std::vector<SentIM> IMsSent() = 0;
    // The user's IM switches as they stand now; on for everyone at first.
    virtual IMSwitches IMSwitchState() = 0;
    // --- The menu bar, the toolbar's popup menus and the account windows they open.
    // The frame's menu bar from now on, in place of the client's own.
    virtual void SetMenuBar(const std::vector<MenuItem>& bar) = 0;
    // The identifiers of the commands the client ran, from its menu bar or a popup menu, oldest first.
    virtual std::vector<std::uint32_t> CommandsRun() = 0;
    // How the client answers a profile request for `screenName`; for a name with none set, the dialog.
    virtual void SetProfile(const std::string& screenName, const ProfileReaction& reaction) = 0;
    // How the client answers the Parental Controls link from now on; before this, it ignores it.
    virtual void SetParentalControlsReaction(const ParentalControlsReaction& reaction) = 0;
    // How the client's Preferences window behaves from now on; before this, as a PreferencesReaction
    // left as it is made.
    virtual void SetPreferencesReaction(const PreferencesReaction& reaction) = 0;
    // The check-box states the Mail Preferences window's icon applied, once per press, oldest first.
    virtual std::vector<std::vector<bool>> MailPreferencesApplied() = 0;
    // Mail.
    // The mailbox on top of the MDI children: a tab control with one page per list given (one to three),
    // each page's "_AOL_Tree" holding the entries byte for byte ("flags", TAB, sender, TAB, subject).
    // Return in a list opens the selected mail; the mailbox's 7th icon removes the selected entry of the
    // first page. Returns the mailbox.
    virtual WindowHandle OpenMailbox(const std::vector<std::vector<std::string>>& pages) = 0;
    // The "Incoming/Saved Mail" window with one list; its 4th icon removes the selected entry.
    virtual WindowHandle OpenIncomingMailWindow(const std::vector<std::string>& entries) = 0;
    // The entries a mail list holds now: page `page` (from 1) of a mailbox, or the one list of the
    // Incoming/Saved Mail window.
    virtual std::vector<std::string> MailEntries(WindowHandle window, std::int32_t page) = 0;
    // From now on remove clicks remove nothing (or again remove).
    virtual void SetMailRemoveRefused(bool refused) = 0;
    // The screen names the service knows (compared without spaces and in lower case); "*" never is.
    virtual void SetKnownScreenNames(const std::vector<std::string>& names) = 0;
    // The mails the client sent, oldest first.
    virtual std::vector<SentMail> MailsSent() = 0;
};

}  // namespace AolAutomation::FakeClient
