#pragma once
// The client double's command identifiers: what its menu items run.

#include <cstdint>

namespace AolAutomation::FakeClient::Commands {

// File, Edit and Window menus.
inline constexpr std::uint32_t kNew = 101;
inline constexpr std::uint32_t kOpen = 102;
inline constexpr std::uint32_t kSave = 103;
inline constexpr std::uint32_t kSaveAs = 104;
inline constexpr std::uint32_t kPrint = 105;
inline constexpr std::uint32_t kExit = 106;
inline constexpr std::uint32_t kUndo = 201;
inline constexpr std::uint32_t kCut = 202;
inline constexpr std::uint32_t kCopy = 203;
inline constexpr std::uint32_t kPaste = 204;
inline constexpr std::uint32_t kSelectAll = 205;
inline constexpr std::uint32_t kFind = 206;
inline constexpr std::uint32_t kCascade = 301;
inline constexpr std::uint32_t kTile = 302;
inline constexpr std::uint32_t kArrangeIcons = 303;
inline constexpr std::uint32_t kCloseAllButFront = 304;
// The menu-bar entry with no drop-down.
inline constexpr std::uint32_t kSignOff = 400;
inline constexpr std::uint32_t kOfflineHelp = 501;
inline constexpr std::uint32_t kAbout = 502;

// Mail: the Mail menu and the Mail Center icon's popup menu.
inline constexpr std::uint32_t kReadMail = 601;
inline constexpr std::uint32_t kWriteMail = 602;
inline constexpr std::uint32_t kMailPreferences = 603;
inline constexpr std::uint32_t kStationery = 611;
inline constexpr std::uint32_t kPhotos = 612;
inline constexpr std::uint32_t kGreetings = 613;
inline constexpr std::uint32_t kReadOldMail = 621;
inline constexpr std::uint32_t kReadSentMail = 622;
inline constexpr std::uint32_t kMailCenter = 623;
inline constexpr std::uint32_t kAddressBook = 624;

// My Files, My AOL and Favorites icons.
inline constexpr std::uint32_t kOfflineMail = 631;
inline constexpr std::uint32_t kDownloadManager = 632;
inline constexpr std::uint32_t kLogManager = 633;
inline constexpr std::uint32_t kScreenNames = 641;
inline constexpr std::uint32_t kPasswords = 642;
inline constexpr std::uint32_t kCalendar = 643;
inline constexpr std::uint32_t kFavoritePlaces = 651;
inline constexpr std::uint32_t kAddFavorite = 652;

// People, and the account windows.
inline constexpr std::uint32_t kSendInstantMessage = 661;
inline constexpr std::uint32_t kChat = 662;
inline constexpr std::uint32_t kLocateMember = 663;
inline constexpr std::uint32_t kGetMemberProfile = 701;
inline constexpr std::uint32_t kPreferences = 702;
inline constexpr std::uint32_t kParentalControls = 703;
inline constexpr std::uint32_t kMemberDirectory = 704;

}  // namespace AolAutomation::FakeClient::Commands
