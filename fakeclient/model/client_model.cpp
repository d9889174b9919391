#include "fakeclient/model/client_model.h"

#include <algorithm>
#include <string_view>

#include "client/client_names.h"
#include "client/text_buffer.h"
#include "client/win_constants.h"

namespace AolAutomation::FakeClient {

namespace CN = ClientNames;

namespace {

// The transcript as the room window shows it: its lines joined by CR LF.
std::string Joined(const std::vector<RoomLine>& lines) {
    std::string text;
    for (const RoomLine& line : lines) {
        if (!text.empty()) text += "\r\n";
        text += line.text;
    }
    return text;
}

// The member records' layout: a pointer to the name record at offset 24, the name from offset 6 of that,
// read as a field of 16 bytes.
constexpr std::size_t kNamePointerOffset = 24;
constexpr std::size_t kNameOffset = 6;
constexpr std::size_t kNameField = 16;
constexpr std::size_t kMemberRecordSize = 32;
// Addresses the client never allocated: below what any host gives out.
constexpr std::uint32_t kUnreadableRecord = 0x0100;
constexpr std::uint32_t kUnreadableName = 0x0200;
static_assert(kUnreadableName + kNameOffset + kNameField < kFirstAllocatable);

// Room links: "aol://2719:", a form number, "-2-" and the room's name.
constexpr std::string_view kRoomLinkPrefix = "aol://2719:";
constexpr std::string_view kRoomLinkMiddle = "-2-";

}  // namespace

ClientModel::ClientModel(ClientHost& host) : host_(host) {
    frame_ = MakeWindow(CN::kFrame, "America Online", 0);
    const WindowHandle outer = MakeWindow(CN::kToolbarOuter, "", frame_);
    toolbar_ = MakeWindow(CN::kToolbar, "", outer);
    for (int i = 0; i < kToolbarIcons; ++i)
        toolbarIcons_.push_back(MakeWindow(CN::kIcon, "", toolbar_));
    const WindowHandle combo = MakeWindow(CN::kComboBox, "", toolbar_);
    keywordBox_ = MakeWindow(CN::kEdit, "", combo);
    mdi_ = MakeWindow(CN::kMdiClient, "", frame_);

    // The keyword box: a space, then Enter takes the client to the keyword it holds.
    HandleWindow(keywordBox_, [this](WindowHandle box, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message != WM_CHAR) return std::nullopt;
        std::string text = host_.WindowText(box);
        if (m.wParam == 13) {
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            keywords_.push_back(text);
            host_.SetWindowText(box, "");
            GoToKeyword(text);
        } else if (m.wParam >= 32) {
            host_.SetWindowText(box, text + static_cast<char>(m.wParam));
        }
        return 0;
    });

    im_ = std::make_unique<IMModel>(*this);
    account_ = std::make_unique<AccountWindows>(*this);
    menus_ = std::make_unique<ClientMenus>(*this, [this](std::uint32_t command) { account_->Run(command); });
    mail_ = std::make_unique<MailModel>(*this);
}

ClientModel::~ClientModel() = default;

WindowHandle ClientModel::MakeWindow(std::string_view className, std::string_view caption,
                                     WindowHandle parent) {
    const WindowHandle window = host_.CreateWindow(className, caption, parent);
    HandleWindow(window, nullptr);
    return window;
}

void ClientModel::HandleWindow(WindowHandle window, MessageHandler reaction) {
    // Every window of the client keeps a record of what it received before it reacts.
    host_.SetHandler(window,
                     [this, reaction](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
                         received_[w].push_back(Received{m.message, m.wParam, m.lParam, m.text});
                         if (auto list = lists_.find(w); list != lists_.end()) {
                             if (auto answer = list->second->Answer(m)) return answer;
                         }
                         return reaction ? reaction(w, m) : std::nullopt;
                     });
}

std::optional<bool> ClientModel::Pressed(WindowHandle window, const HostMessage& m, Press press) {
    const bool mouse = press == Press::Click;
    const std::uint32_t down = mouse ? WM_LBUTTONDOWN : WM_KEYDOWN;
    const std::uint32_t up = mouse ? WM_LBUTTONUP : WM_KEYUP;
    if (m.message != down && m.message != up) return std::nullopt;
    if (!mouse && m.wParam != (press == Press::Space ? VK_SPACE : VK_RETURN)) return std::nullopt;
    if (m.message == down) {
        pressed_.insert(window);
        return false;
    }
    return pressed_.erase(window) > 0;
}

void ClientModel::OnPress(WindowHandle window, Press press, std::function<void()> action) {
    HandleWindow(window,
                 [this, press, action](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
                     const std::optional<bool> ended = Pressed(w, m, press);
                     if (!ended) return std::nullopt;
                     if (*ended) action();
                     return 0;
                 });
}

void ClientModel::EndsDialog(WindowHandle button, WindowHandle dialog, std::function<void()> ended) {
    // The dialog goes when the client next gets its turn, as a dialog's own loop ends.
    OnPress(button, Press::Space, [this, dialog, ended] {
        if (dialogsStayOpen_ || !endingDialogs_.insert(dialog).second) return;
        host_.After(0, [this, dialog, ended] {
            endingDialogs_.erase(dialog);
            if (ended) ended();
            host_.DestroyWindow(dialog);
        });
    });
}

WindowHandle ClientModel::ToolbarIcon(int n) const {
    if (n < 1 || n > static_cast<int>(toolbarIcons_.size())) return 0;
    return toolbarIcons_[static_cast<std::size_t>(n - 1)];
}

WindowHandle ClientModel::OpenMdiWindow(const std::string& caption) {
    const WindowHandle child = MakeWindow(CN::kChild, caption, mdi_);
    host_.BringToTop(child);
    return child;
}

WindowHandle ClientModel::OpenRoom(const std::string& name, const std::vector<Member>& members) {
    const WindowHandle window = OpenMdiWindow(name);
    Room room;
    room.transcript = MakeWindow(CN::kRichText, "", window);
    room.input = MakeWindow(CN::kRichText, "", window);
    room.members = MakeWindow(CN::kListBox, "", window);
    MakeWindow(CN::kIcon, "", window);
    MakeWindow(CN::kIcon, "", window);
    MakeWindow(CN::kStatic, name, window);

    auto list = std::make_unique<ListBoxModel>();
    for (const Member& member : members)
        list->Add(member.name, PlaceMemberRecord(member));
    lists_[room.members] = std::move(list);
    room.memberList = members;
    // A double click on the member list opens the selected member's window.
    HandleWindow(
        room.members,
        [this, window](WindowHandle memberList, const HostMessage& m) -> std::optional<std::int32_t> {
            if (m.message != WM_LBUTTONDBLCLK) return std::nullopt;
            const std::int32_t selected = lists_[memberList]->Selection();
            if (selected < 0 || !memberWindowDelay_) return 0;
            host_.After(*memberWindowDelay_, [this, window, selected] {
                OpenMemberWindow(window, static_cast<std::size_t>(selected));
            });
            return 0;
        });

    HandleWindow(room.transcript,
                 [this, window](WindowHandle, const HostMessage& m) -> std::optional<std::int32_t> {
                     const std::string text = Joined(rooms_[window].lines);
                     if (m.message == WM_GETTEXTLENGTH) return static_cast<std::int32_t>(text.size());
                     if (m.message == WM_GETTEXT) return CopyToBuffer(text, m.buffer, m.wParam);
                     return std::nullopt;
                 });
    // The input box: Enter sends its bytes into the room unchanged and empties it.
    HandleWindow(room.input,
                 [this, window](WindowHandle box, const HostMessage& m) -> std::optional<std::int32_t> {
                     if (m.message != WM_CHAR || m.wParam != 13) return std::nullopt;
                     const std::string line = host_.WindowText(box);
                     host_.SetWindowText(box, "");
                     AddLine(window, screenName_, line);
                     return 0;
                 });
    rooms_[window] = std::move(room);
    return window;
}

std::uint32_t ClientModel::PlaceMemberRecord(const Member& member) {
    if (member.record == MemberRecord::ZeroItemValue) return 0;
    if (member.record == MemberRecord::RecordUnreadable) return kUnreadableRecord;
    std::uint32_t nameAddress = kUnreadableName;
    if (member.record != MemberRecord::NameUnreadable) {
        // No byte around the name is a NUL except the one that ends it, so a read at the wrong offset, or
        // one that runs past the end of the name, gives a wrong name.
        std::string bytes(kNameOffset, 'N');
        if (member.record != MemberRecord::EmptyName) bytes += member.name;
        if (member.record == MemberRecord::NameWithoutNul) {
            bytes.append(kNameField, '~');
        } else {
            bytes.push_back('\0');
            bytes.resize(std::max(bytes.size(), kNameOffset + kNameField) + 8, '#');
        }
        nameAddress = host_.AllocateMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    std::vector<std::uint8_t> record(kMemberRecordSize, 0xEE);
    for (std::size_t i = 0; i < 4; ++i)
        record[kNamePointerOffset + i] = static_cast<std::uint8_t>(nameAddress >> (8 * i));
    return host_.AllocateMemory(record);
}

Member* ClientModel::FindMember(WindowHandle room, std::size_t index) {
    auto it = rooms_.find(room);
    if (it == rooms_.end() || index >= it->second.memberList.size()) return nullptr;
    return &it->second.memberList[index];
}

bool ClientModel::MemberTicked(WindowHandle room, std::size_t index) const {
    auto it = rooms_.find(room);
    return it != rooms_.end() && index < it->second.memberList.size() && it->second.memberList[index].ticked;
}

void ClientModel::OpenMemberWindow(WindowHandle room, std::size_t index) {
    const Member* member = FindMember(room, index);
    if (member == nullptr) return;
    const WindowHandle window = OpenMdiWindow(member->name);
    const WindowHandle box = MakeWindow(CN::kCheckBox, "", window);
    MakeWindow(CN::kStatic, member->name, window);
    MakeWindow(CN::kGlyph, "", window);
    MakeWindow(CN::kIcon, "", window);
    MakeWindow(CN::kIcon, "", window);
    // The box shows the member's state and turns it over on a click.
    HandleWindow(box,
                 [this, room, index](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
                     Member* ticked = FindMember(room, index);
                     if (ticked == nullptr) return std::nullopt;
                     if (m.message == BM_GETCHECK) return ticked->ticked ? 1 : 0;
                     if (m.message == BM_SETCHECK) {
                         ticked->ticked = m.wParam != 0;
                         return 0;
                     }
                     const std::optional<bool> clicked = Pressed(w, m, Press::Click);
                     if (!clicked) return std::nullopt;
                     if (*clicked && !checkBoxesStuck_) ticked->ticked = !ticked->ticked;
                     return 0;
                 });
}

void ClientModel::GoToKeyword(const std::string& keyword) {
    if (account_->GoTo(keyword)) return;
    if (im_->GoTo(keyword)) return;
    if (!roomLinkReaction_ || keyword.rfind(kRoomLinkPrefix, 0) != 0) return;
    std::size_t at = kRoomLinkPrefix.size();
    while (at < keyword.size() && keyword[at] >= '0' && keyword[at] <= '9')
        ++at;
    if (at == kRoomLinkPrefix.size() || keyword.compare(at, kRoomLinkMiddle.size(), kRoomLinkMiddle) != 0)
        return;
    const std::string name = keyword.substr(at + kRoomLinkMiddle.size());
    const RoomLinkReaction reaction = *roomLinkReaction_;
    host_.After(reaction.delaySeconds, [this, name, reaction] {
        if (reaction.full) {
            ShowDialog("The room you requested is full.", {CN::kOkButton});
        } else {
            OpenRoom(name, reaction.members);
        }
    });
}

WindowHandle ClientModel::ShowDialog(const std::string& text, const std::vector<std::string>& buttons) {
    // Its caption comes last: a dialog is found by it only once its controls are there, as a real one.
    const WindowHandle dialog = MakeWindow(CN::kDialog, "", 0);
    MakeWindow(CN::kPlainStatic, text, dialog);
    for (const std::string& caption : buttons) {
        EndsDialog(MakeWindow(CN::kButton, caption, dialog), dialog);
    }
    host_.SetWindowText(dialog, CN::kDialogCaption);
    return dialog;
}

void ClientModel::AddLine(WindowHandle room, const std::string& speaker, const std::string& line) {
    auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    it->second.lines.push_back(RoomLine{speaker, line});
    if (transcriptListener_) transcriptListener_(room, line);
    if (roomLineListener_) roomLineListener_(room, it->second.lines.back());
}

void ClientModel::MemberSays(WindowHandle room, const std::string& line) {
    AddLine(room, "", line);
}

void ClientModel::MemberSays(WindowHandle room, const std::string& speaker, const std::string& line) {
    AddLine(room, speaker, line);
}

void ClientModel::MemberEnters(WindowHandle room, const Member& member) {
    auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    lists_[it->second.members]->Add(member.name, PlaceMemberRecord(member));
    it->second.memberList.push_back(member);
}

std::string ClientModel::RoomName(WindowHandle room) const {
    return rooms_.count(room) != 0 ? host_.WindowText(room) : std::string();
}

std::vector<std::string> ClientModel::Members(WindowHandle room) const {
    std::vector<std::string> members;
    auto list = lists_.find(MemberList(room));
    if (list == lists_.end()) return members;
    for (const ListBoxModel::Entry& entry : list->second->Entries())
        members.push_back(entry.text);
    return members;
}

std::vector<RoomLine> ClientModel::RoomLines(WindowHandle room) const {
    auto it = rooms_.find(room);
    return it == rooms_.end() ? std::vector<RoomLine>() : it->second.lines;
}

WindowHandle ClientModel::OpenChild(const std::string& caption,
                                    const std::vector<std::string>& childClasses) {
    const WindowHandle window = OpenMdiWindow(caption);
    for (const std::string& className : childClasses) {
        const WindowHandle child = MakeWindow(className, "", window);
        if (className == CN::kListBox || className == CN::kTree)
            lists_[child] = std::make_unique<ListBoxModel>();
    }
    return window;
}

WindowHandle ClientModel::ShowWelcome(const std::string& screenName) {
    screenName_ = screenName;
    return OpenMdiWindow(std::string(CN::kWelcomePrefix) + screenName + "!");
}

void ClientModel::CloseWindow(WindowHandle window) {
    rooms_.erase(window);
    im_->Forget(window);
    host_.DestroyWindow(window);
}

std::vector<std::string> ClientModel::Transcript(WindowHandle room) {
    std::vector<std::string> texts;
    for (const RoomLine& line : RoomLines(room))
        texts.push_back(line.text);
    return texts;
}

std::vector<Received> ClientModel::MessagesReceived(WindowHandle window) {
    auto it = received_.find(window);
    return it == received_.end() ? std::vector<Received>() : it->second;
}

WindowHandle ClientModel::InputBox(WindowHandle room) {
    auto it = rooms_.find(room);
    return it == rooms_.end() ? 0 : it->second.input;
}

WindowHandle ClientModel::MemberList(WindowHandle room) const {
    auto it = rooms_.find(room);
    return it == rooms_.end() ? 0 : it->second.members;
}

ListBoxModel& ClientModel::AddList(WindowHandle window) {
    auto& list = lists_[window];
    if (!list) list = std::make_unique<ListBoxModel>();
    return *list;
}

ListBoxModel* ClientModel::FindList(WindowHandle window) {
    auto it = lists_.find(window);
    return it == lists_.end() ? nullptr : it->second.get();
}

}  // namespace AolAutomation::FakeClient
