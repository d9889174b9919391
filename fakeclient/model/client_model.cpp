#include "fakeclient/model/client_model.h"

#include <algorithm>

#include "client/client_names.h"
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

std::int32_t CopyOut(const std::string& text, const HostMessage& message) {
    const std::size_t capacity = std::min<std::size_t>(message.wParam, message.buffer.size());
    if (capacity == 0) return 0;
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::copy_n(text.begin(), n, message.buffer.begin());
    message.buffer[n] = '\0';
    return static_cast<std::int32_t>(n);
}

}  // namespace

ClientModel::ClientModel(ClientHost& host) : host_(host) {
    frame_ = Make(CN::kFrame, "America Online", 0);
    const WindowHandle outer = Make(CN::kToolbarOuter, "", frame_);
    toolbar_ = Make(CN::kToolbar, "", outer);
    for (int i = 0; i < kToolbarIcons; ++i)
        Make(CN::kIcon, "", toolbar_);
    const WindowHandle combo = Make(CN::kComboBox, "", toolbar_);
    keywordBox_ = Make(CN::kEdit, "", combo);
    mdi_ = Make(CN::kMdiClient, "", frame_);

    // The keyword box: a space, then Enter takes the client to the keyword it holds.
    Handle(keywordBox_, [this](WindowHandle box, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message != WM_CHAR) return std::nullopt;
        std::string text = host_.WindowText(box);
        if (m.wParam == 13) {
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            keywords_.push_back(text);
            host_.SetWindowText(box, "");
        } else if (m.wParam >= 32) {
            host_.SetWindowText(box, text + static_cast<char>(m.wParam));
        }
        return 0;
    });
}

ClientModel::~ClientModel() = default;

WindowHandle ClientModel::Make(std::string_view className, std::string_view caption, WindowHandle parent) {
    const WindowHandle window = host_.CreateWindow(className, caption, parent);
    Handle(window, nullptr);
    return window;
}

void ClientModel::Handle(WindowHandle window, MessageHandler reaction) {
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

WindowHandle ClientModel::OpenMdiChild(const std::string& caption) {
    const WindowHandle child = Make(CN::kChild, caption, mdi_);
    host_.BringToTop(child);
    return child;
}

WindowHandle ClientModel::OpenRoom(const std::string& name, const std::vector<std::string>& members) {
    const WindowHandle window = OpenMdiChild(name);
    Room room;
    room.transcript = Make(CN::kRichText, "", window);
    room.input = Make(CN::kRichText, "", window);
    room.members = Make(CN::kListBox, "", window);
    Make(CN::kIcon, "", window);
    Make(CN::kIcon, "", window);
    Make(CN::kStatic, name, window);

    auto list = std::make_unique<ListBoxModel>();
    for (const std::string& member : members)
        list->Add(member);
    lists_[room.members] = std::move(list);

    Handle(room.transcript,
           [this, window](WindowHandle, const HostMessage& m) -> std::optional<std::int32_t> {
               const std::string text = Joined(rooms_[window].lines);
               if (m.message == WM_GETTEXTLENGTH) return static_cast<std::int32_t>(text.size());
               if (m.message == WM_GETTEXT) return CopyOut(text, m);
               return std::nullopt;
           });
    // The input box: Enter sends its bytes into the room unchanged and empties it.
    Handle(room.input, [this, window](WindowHandle box, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message != WM_CHAR || m.wParam != 13) return std::nullopt;
        const std::string line = host_.WindowText(box);
        host_.SetWindowText(box, "");
        AddLine(window, screenName_, line);
        return 0;
    });
    rooms_[window] = std::move(room);
    return window;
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
    const WindowHandle window = OpenMdiChild(caption);
    for (const std::string& className : childClasses) {
        const WindowHandle child = Make(className, "", window);
        if (className == CN::kListBox || className == CN::kTree)
            lists_[child] = std::make_unique<ListBoxModel>();
    }
    return window;
}

WindowHandle ClientModel::ShowWelcome(const std::string& screenName) {
    screenName_ = screenName;
    return OpenMdiChild(std::string(CN::kWelcomePrefix) + screenName + "!");
}

void ClientModel::CloseWindow(WindowHandle window) {
    rooms_.erase(window);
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

}  // namespace AolAutomation::FakeClient
