#include "fakeclient/model/client_menus.h"

#include "client/win_constants.h"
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

ClientMenus::ClientMenus(ClientModel& model, std::function<void(std::uint32_t)> run)
    : model_(model), run_(std::move(run)) {
    SetMenuBar(ClientMenuBar());
    for (const auto& [icon, items] : ToolbarPopupMenus())
        GivePopupMenu(icon, items);
    model_.HandleWindow(model_.Frame(),
                        [this](WindowHandle, const HostMessage& m) -> std::optional<std::int32_t> {
                            if (m.message != WM_COMMAND || (m.wParam & kFromMenu) != 0) return std::nullopt;
                            Run(m.wParam);
                            return 0;
                        });
}

MenuHandle ClientMenus::Build(const std::vector<MenuItem>& items, bool dropDown) {
    const MenuHandle menu = model_.Host().CreateMenu(dropDown);
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItem::Kind::Command:
                model_.Host().AppendMenuItem(menu, item.text, item.identifier);
                break;
            case MenuItem::Kind::Separator:
                model_.Host().AppendMenuSeparator(menu);
                break;
            case MenuItem::Kind::SubMenu:
                model_.Host().AppendSubMenu(menu, item.text, Build(item.items, true));
                break;
        }
    }
    return menu;
}

void ClientMenus::SetMenuBar(const std::vector<MenuItem>& bar) {
    model_.Host().SetMenu(model_.Frame(), Build(bar, false));
}

void ClientMenus::GivePopupMenu(int icon, const std::vector<MenuItem>& items) {
    const WindowHandle window = model_.ToolbarIcon(icon);
    const MenuHandle menu = Build(items, true);
    // The menu opens on a click of the icon, unless one is open already.
    model_.OnClick(window, [this, menu, window] {
        if (popupOpen_) return;
        popupOpen_ = true;
        model_.Host().TrackPopupMenu(menu, window, [this](std::uint32_t chosen) {
            popupOpen_ = false;
            if (chosen != 0) Run(chosen);
        });
    });
}

std::vector<std::uint32_t> ClientMenus::CommandsRun() {
    return std::vector<std::uint32_t>(commandsRun_.begin(), commandsRun_.end());
}

void ClientMenus::Run(std::uint32_t identifier) {
    commandsRun_.push_back(identifier);
    if (commandsRun_.size() > kCommandsKept) commandsRun_.pop_front();
    ++commandsRunCount_;
    run_(identifier);
}

}  // namespace AolAutomation::FakeClient
