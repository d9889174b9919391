#pragma once
// The client's window tree: the class names and captions by which its windows are found.

namespace AolAutomation::ClientNames {

// Frame and its toolbar.
inline constexpr const char* kFrame = "AOL Frame25";
inline constexpr const char* kToolbarOuter = "AOL Toolbar";
inline constexpr const char* kToolbar = "_AOL_Toolbar";
inline constexpr const char* kComboBox = "_AOL_Combobox";
inline constexpr const char* kEdit = "Edit";

// The toolbar's icons the library presses, by their number among the toolbar's "_AOL_Icon" children.
inline constexpr int kWriteMailIcon = 2;
inline constexpr int kMenuIcon = 3;
inline constexpr int kPreferencesMenuIcon = 6;
inline constexpr int kProfileMenuIcon = 10;

// MDI area and its children.
inline constexpr const char* kMdiClient = "MDIClient";
// The same class as the parental-controls check and the mail preferences look it up; classes match
// regardless of letter case.
inline constexpr const char* kMdiClientInCapitals = "MDICLIENT";
inline constexpr const char* kChild = "AOL Child";

// Controls inside client windows.
inline constexpr const char* kRichText = "RICHCNTL";
inline constexpr const char* kListBox = "_AOL_Listbox";
inline constexpr const char* kIcon = "_AOL_Icon";
// The icon class as the Mail Preferences window's apply icon is looked up.
inline constexpr const char* kIconInLowerCase = "_AOL_icon";
inline constexpr const char* kStatic = "_AOL_Static";
inline constexpr const char* kCheckBox = "_AOL_Checkbox";
inline constexpr const char* kGlyph = "_AOL_Glyph";
inline constexpr const char* kAolEdit = "_AOL_Edit";
inline constexpr const char* kView = "_AOL_View";
inline constexpr const char* kTabControl = "_AOL_TabControl";
inline constexpr const char* kTabPage = "_AOL_TabPage";
inline constexpr const char* kTree = "_AOL_Tree";
inline constexpr const char* kFontCombo = "_AOL_FontCombo";
// The font box's class as the mail windows' compose controls are looked up.
inline constexpr const char* kFontComboInLowerCase = "_AOL_Fontcombo";
inline constexpr const char* kModal = "_AOL_Modal";

// Window-system classes the client uses.
inline constexpr const char* kDialog = "#32770";
inline constexpr const char* kPopupMenu = "#32768";
inline constexpr const char* kButton = "Button";
inline constexpr const char* kPlainStatic = "Static";

// Captions.
inline constexpr const char* kDialogCaption = "America Online";
inline constexpr const char* kOkButton = "OK";
inline constexpr const char* kNoButton = "&No";
inline constexpr const char* kWelcomePrefix = "Welcome, ";
inline constexpr const char* kSendNow = "Send Now";
inline constexpr const char* kSendInstantMessage = "Send Instant Message";
inline constexpr const char* kInstantMessage = "Instant Message";
inline constexpr const char* kWriteMail = "Write Mail";
inline constexpr const char* kError = "Error";
inline constexpr const char* kIncomingSavedMail = "Incoming/Saved Mail";
inline constexpr const char* kParentalControls = "Parental Controls";
inline constexpr const char* kPreferences = "Preferences";
inline constexpr const char* kGetMemberProfile = "Get a Member's Profile";
inline constexpr const char* kMemberProfile = "Member Profile";
inline constexpr const char* kMailPreferences = "Mail Preferences";
// The labels that tell the Preferences window is ready.
inline constexpr const char* kPreferencesLabels[] = {"General", "Mail", "Font", "Marketing"};

}  // namespace AolAutomation::ClientNames
