#include "fakeclient/model/client_menus.h"

#include "client/win_constants.h"
#include "fakeclient/model/account_windows.h"
#include "fakeclient/model/client_commands.h"
#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

namespace C = Commands;

namespace {

using Item = MenuItem;

// A menu command's WM_COMMAND: the identifier in the low word, 0 (from a menu) in the high word.
constexpr std::uint32_t kFromMenu = 0xFFFF0000u;

}  // namespace

std::vector<MenuItem> ClientMenuBar() {
    return {
        Item::SubMenu("&File",
                      {Item::Command("&New\tCtrl+N", C::kNew), Item::Command("&Open...\tCtrl+O", C::kOpen),
                       Item::Separator(), Item::Command("&Save\tCtrl+S", C::kSave),
                       Item::Command("Save &As...", C::kSaveAs), Item::Separator(),
                       Item::Command("&Print...\tCtrl+P", C::kPrint), Item::Separator(),
                       Item::Command("E&xit", C::kExit)}),
        Item::SubMenu("&Edit",
                      {Item::Command("&Undo\tCtrl+Z", C::kUndo), Item::Separator(),
                       Item::Command("Cu&t\tCtrl+X", C::kCut), Item::Command("&Copy\tCtrl+C", C::kCopy),
                       Item::Command("&Paste\tCtrl+V", C::kPaste), Item::Separator(),
                       Item::Command("Select &All\tCtrl+A", C::kSelectAll),
                       Item::Command("&Find in Top Window...\tCtrl+F", C::kFind)}),
        Item::SubMenu("&Mail", {Item::Command("&Read Mail\tCtrl+R", C::kReadMail),
                                Item::Command("&Write Mail\tCtrl+M", C::kWriteMail), Item::Separator(),
                                Item::Command("Mail &Preferences", C::kMailPreferences),
                                Item::SubMenu("Mail E&xtras", {Item::Command("&Stationery", C::kStationery),
                                                               Item::Command("&Photos", C::kPhotos)})}),
        Item::SubMenu("M&embers",
                      {Item::Command("&Get a Member's Profile\tCtrl+G", C::kGetMemberProfile),
                       Item::Command("&Preferences", C::kPreferences),
                       Item::Command("Parental &Controls", C::kParentalControls), Item::Separator(),
                       Item::Command("&Member Directory", C::kMemberDirectory)}),
        Item::SubMenu("&Window", {Item::Command("&Cascade", C::kCascade), Item::Command("&Tile", C::kTile),
                                  Item::Command("&Arrange Icons", C::kArrangeIcons),
                                  Item::Command("Close &All Except Front", C::kCloseAllButFront)}),
        Item::Command("&Sign Off", C::kSignOff),
        Item::SubMenu("&Help", {Item::Command("&Offline Help", C::kOfflineHelp), Item::Separator(),
                                Item::Command("&About America Online...", C::kAbout)}),
    };
}

std::map<int, std::vector<MenuItem>> ToolbarPopupMenus() {
    return {
        // Mail Center: two separators, and the last item opens a submenu.
        {3,
         {Item::Command("&Read Mail", C::kReadMail), Item::Command("Read &Old Mail", C::kReadOldMail),
          Item::Separator(), Item::Command("Read &Sent Mail", C::kReadSentMail),
          Item::Command("Mail &Center", C::kMailCenter), Item::Separator(),
          Item::Command("&Address Book", C::kAddressBook),
          Item::SubMenu("Mail E&xtras",
                        {Item::Command("&Stationery", C::kStationery), Item::Command("&Photos", C::kPhotos),
                         Item::Command("&Greetings", C::kGreetings)})}},
        // My Files.
        {5,
         {Item::Command("&Offline Mail", C::kOfflineMail),
          Item::Command("&Download Manager", C::kDownloadManager), Item::Separator(),
          Item::Command("&Log Manager", C::kLogManager)}},
        // My AOL: Preferences third.
        {6,
         {Item::Command("&Screen Names", C::kScreenNames), Item::Command("&Passwords", C::kPasswords),
          Item::Command("P&references", C::kPreferences),
          Item::Command("Parental &Controls", C::kParentalControls), Item::Separator(),
          Item::Command("My &Calendar", C::kCalendar)}},
        // Favorites.
        {7,
         {Item::Command("&Favorite Places", C::kFavoritePlaces),
          Item::Command("&Add Top Window to Favorite Places", C::kAddFavorite)}},
        // People: Get a Member's Profile second from the bottom.
        {10,
         {Item::Command("Send &Instant Message", C::kSendInstantMessage), Item::Command("&Chat", C::kChat),
          Item::Command("&Member Directory", C::kMemberDirectory), Item::Separator(),
          Item::Command("&Get a Member's Profile", C::kGetMemberProfile),
          Item::Command("&Locate a Member Online", C::kLocateMember)}},
    };
}

ClientMenus::ClientMenus(ClientModel& model, ClientHost& host) : model_(model), host_(host) {
    SetMenuBar(ClientMenuBar());
    for (const auto& [icon, items] : ToolbarPopupMenus())
        GivePopupMenu(icon, items);
    model_.Handle(model_.frame_, [this](WindowHandle, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message != WM_COMMAND || (m.wParam & kFromMenu) != 0) return std::nullopt;
        Run(m.wParam);
        return 0;
    });
}

MenuHandle ClientMenus::Build(const std::vector<MenuItem>& items, bool dropDown) {
    const MenuHandle menu = host_.CreateMenu(dropDown);
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItem::Kind::Command:
                host_.AppendMenuItem(menu, item.text, item.identifier);
                break;
            case MenuItem::Kind::Separator:
                host_.AppendMenuSeparator(menu);
                break;
            case MenuItem::Kind::SubMenu:
                host_.AppendSubMenu(menu, item.text, Build(item.items, true));
                break;
        }
    }
    return menu;
}

void ClientMenus::SetMenuBar(const std::vector<MenuItem>& bar) {
    host_.SetMenu(model_.frame_, Build(bar, false));
}

void ClientMenus::GivePopupMenu(int icon, const std::vector<MenuItem>& items) {
    const WindowHandle window = model_.ToolbarIcon(icon);
    const MenuHandle menu = Build(items, true);
    // The menu opens on the click: the button down, then up on the icon.
    model_.Handle(window, [this, menu](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message == WM_LBUTTONDOWN) {
            pressed_.insert(w);
            return 0;
        }
        if (m.message != WM_LBUTTONUP) return std::nullopt;
        if (pressed_.erase(w) == 0 || popupOpen_) return 0;
        popupOpen_ = true;
        host_.TrackPopupMenu(menu, w, [this](std::uint32_t chosen) {
            popupOpen_ = false;
            if (chosen != 0) Run(chosen);
        });
        return 0;
    });
}

void ClientMenus::Run(std::uint32_t identifier) {
    commandsRun_.push_back(identifier);
    model_.account_->Run(identifier);
}

}  // namespace AolAutomation::FakeClient
