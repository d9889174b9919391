// The chat rooms: their transcripts, input boxes and member lists, the members' records in the client's
// memory, the member windows, and the rooms the room links open.

#include <algorithm>
#include <string_view>

#include "client/client_names.h"
#include "client/text_buffer.h"
#include "client/win_constants.h"
#include "fakeclient/model/chat_model.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/member_records.h"

namespace AolAutomation::FakeClient {

namespace CN = ClientNames;

namespace {

// Room links: "aol://2719:", a form number, "-2-" and the room's name.
constexpr std::string_view kRoomLinkPrefix = "aol://2719:";
constexpr std::string_view kRoomLinkMiddle = "-2-";

}  // namespace

WindowHandle ChatModel::OpenRoom(const std::string& name, const std::vector<Member>& members) {
    const WindowHandle window = client_.OpenMdiWindow(name);
    Room& room = rooms_.insert_or_assign(window, Room()).first->second;
    room.transcript = client_.MakeWindow(CN::kRichText, "", window);
    room.input = client_.MakeWindow(CN::kRichText, "", window);
    room.members = client_.MakeWindow(CN::kListBox, "", window);
    client_.MakeWindow(CN::kIcon, "", window);
    client_.MakeWindow(CN::kIcon, "", window);
    client_.MakeWindow(CN::kStatic, name, window);

    ListBoxModel& list = client_.AddList(room.members);
    for (const Member& member : members)
        list.Add(member.name, PlaceMemberRecord(member));
    room.memberList = members;
    // A double click on the member list opens the selected member's window.
    client_.HandleWindow(
        room.members,
        [this, window](WindowHandle memberList, const HostMessage& m) -> std::optional<std::int32_t> {
            if (m.message != WM_LBUTTONDBLCLK) return std::nullopt;
            const std::int32_t selected = client_.FindList(memberList)->Selection();
            if (selected < 0 || !memberWindowDelay_) return 0;
            client_.Host().After(*memberWindowDelay_, [this, window, selected] {
                OpenMemberWindow(window, static_cast<std::size_t>(selected));
            });
            return 0;
        });

    client_.HandleWindow(room.transcript,
                         [this, window](WindowHandle, const HostMessage& m) -> std::optional<std::int32_t> {
                             if (m.message != WM_GETTEXTLENGTH && m.message != WM_GETTEXT)
                                 return std::nullopt;
                             auto it = rooms_.find(window);
                             if (it == rooms_.end()) return std::nullopt;
                             // The transcript as the room window shows it: its lines joined by CR LF.
                             const std::string text = it->second.lines.Texts("\r\n");
                             if (m.message == WM_GETTEXTLENGTH) return static_cast<std::int32_t>(text.size());
                             if (m.message == WM_GETTEXT) return CopyToBuffer(text, m.buffer, m.wParam);
                             return std::nullopt;
                         });
    // The input box: Enter sends its bytes into the room unchanged and empties it.
    client_.HandleWindow(
        room.input, [this, window](WindowHandle box, const HostMessage& m) -> std::optional<std::int32_t> {
            if (m.message != WM_CHAR || m.wParam != 13) return std::nullopt;
            const std::string line = client_.Host().WindowText(box);
            client_.Host().SetWindowText(box, "");
            MemberSays(window, client_.ScreenName(), line);
            return 0;
        });
    return window;
}

std::uint32_t ChatModel::PlaceMemberRecord(const Member& member) {
    return LayMemberRecord(client_.Host(), member.name, member.record);
}

Member* ChatModel::FindMember(WindowHandle room, std::size_t index) {
    auto it = rooms_.find(room);
    if (it == rooms_.end() || index >= it->second.memberList.size()) return nullptr;
    return &it->second.memberList[index];
}

bool ChatModel::MemberTicked(WindowHandle room, std::size_t index) const {
    auto it = rooms_.find(room);
    return it != rooms_.end() && index < it->second.memberList.size() && it->second.memberList[index].ticked;
}

void ChatModel::OpenMemberWindow(WindowHandle room, std::size_t index) {
    const Member* member = FindMember(room, index);
    if (member == nullptr) return;
    const WindowHandle window = client_.OpenMdiWindow(member->name);
    const WindowHandle box = client_.MakeWindow(CN::kCheckBox, "", window);
    client_.MakeWindow(CN::kStatic, member->name, window);
    client_.MakeWindow(CN::kGlyph, "", window);
    client_.MakeWindow(CN::kIcon, "", window);
    client_.MakeWindow(CN::kIcon, "", window);
    // The box shows the member's state and turns it over on a click.
    WindowPress pressed(Press::Click);
    client_.HandleWindow(
        box, [this, room, index, pressed](WindowHandle, const HostMessage& m) -> std::optional<std::int32_t> {
            Member* ticked = FindMember(room, index);
            if (ticked == nullptr) return std::nullopt;
            if (m.message == BM_GETCHECK) return ticked->ticked ? 1 : 0;
            if (m.message == BM_SETCHECK) {
                ticked->ticked = m.wParam != 0;
                return 0;
            }
            const std::optional<bool> clicked = pressed.Take(m);
            if (!clicked) return std::nullopt;
            if (*clicked && !checkBoxesStuck_) ticked->ticked = !ticked->ticked;
            return 0;
        });
}

bool ChatModel::GoTo(const std::string& keyword) {
    if (keyword.rfind(kRoomLinkPrefix, 0) != 0) return false;
    if (!roomLinkReaction_) return true;
    std::size_t at = kRoomLinkPrefix.size();
    while (at < keyword.size() && keyword[at] >= '0' && keyword[at] <= '9')
        ++at;
    if (at == kRoomLinkPrefix.size() || keyword.compare(at, kRoomLinkMiddle.size(), kRoomLinkMiddle) != 0)
        return true;
    const std::string name = keyword.substr(at + kRoomLinkMiddle.size());
    const RoomLinkReaction reaction = *roomLinkReaction_;
    client_.Host().After(reaction.delaySeconds, [this, name, reaction] {
        if (reaction.full) {
            client_.ShowDialog("The room you requested is full.", {CN::kOkButton});
        } else {
            OpenRoom(name, reaction.members);
        }
    });
    return true;
}

void ChatModel::MemberSays(WindowHandle room, const std::string& speaker, const std::string& line) {
    auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    it->second.lines.Push(speaker, line);
    if (transcriptListener_) transcriptListener_(room, line);
    if (roomLineListener_) roomLineListener_(room, it->second.lines.Latest());
}

void ChatModel::MemberEnters(WindowHandle room, const Member& member) {
    auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    client_.AddList(it->second.members).Add(member.name, PlaceMemberRecord(member));
    it->second.memberList.push_back(member);
}

std::string ChatModel::RoomName(WindowHandle room) const {
    return rooms_.count(room) != 0 ? client_.Host().WindowText(room) : std::string();
}

std::vector<std::string> ChatModel::Members(WindowHandle room) const {
    std::vector<std::string> members;
    const ListBoxModel* list = client_.FindList(MemberList(room));
    if (list == nullptr) return members;
    for (const ListBoxModel::Entry& entry : list->Entries())
        members.push_back(entry.text);
    return members;
}

std::vector<std::string> ChatModel::Transcript(WindowHandle room) {
    std::vector<std::string> texts;
    for (const RoomLine& line : RoomLinesFrom(room))
        texts.push_back(line.text);
    return texts;
}

WindowHandle ChatModel::InputBox(WindowHandle room) {
    auto it = rooms_.find(room);
    return it == rooms_.end() ? 0 : it->second.input;
}

WindowHandle ChatModel::MemberList(WindowHandle room) const {
    auto it = rooms_.find(room);
    return it == rooms_.end() ? 0 : it->second.members;
}

std::size_t ChatModel::RoomLineCount(WindowHandle room) const {
    auto it = rooms_.find(room);
    return it == rooms_.end() ? 0 : it->second.lines.Count();
}

std::vector<RoomLine> ChatModel::RoomLinesFrom(WindowHandle room, std::size_t first) const {
    auto it = rooms_.find(room);
    return it == rooms_.end() ? std::vector<RoomLine>() : it->second.lines.From(first);
}

}  // namespace AolAutomation::FakeClient
