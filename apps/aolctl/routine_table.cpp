#include "apps/aolctl/routine_table.h"

#include "apps/aolctl/any_window.h"
#include "apps/aolctl/routine_binding.h"
#include "automation/account/mail_preferences.h"
#include "automation/account/member_profile.h"
#include "automation/account/member_profile_windows.h"
#include "automation/account/parental_controls.h"
#include "automation/account/parental_controls_window.h"
#include "automation/account/preferences_window.h"
#include "automation/account/screen_name.h"
#include "automation/chat/chat_room.h"
#include "automation/chat/chat_scroll.h"
#include "automation/chat/member_list.h"
#include "automation/chat/room_entry.h"
#include "automation/im/im_availability.h"
#include "automation/im/im_close.h"
#include "automation/im/im_switches.h"
#include "automation/im/im_text.h"
#include "automation/im/im_window.h"
#include "automation/im/send_im.h"
#include "automation/im/send_im_window.h"
#include "automation/mail/error_window.h"
#include "automation/mail/mail_entry.h"
#include "automation/mail/mail_lists.h"
#include "automation/mail/mail_sweeps.h"
#include "automation/mail/mail_windows.h"
#include "automation/mail/mailbox.h"
#include "automation/mail/screen_name_check.h"
#include "automation/mail/send_mail.h"
#include "automation/navigation/keyword.h"
#include "automation/navigation/menu_runner.h"
#include "automation/navigation/toolbar_menu.h"
#include "automation/navigation/toolbar_menu3.h"
#include "client/client_dialog.h"
#include "client/client_tree.h"
#include "client/nth_child.h"
#include "client/pause.h"
#include "client/wait.h"
#include "client/window_primitives.h"
#include "desktop/existence_search.h"
#include "desktop/file_attributes.h"
#include "desktop/list_files.h"
#include "desktop/list_items_text.h"
#include "desktop/settings_files.h"
#include "desktop/sound.h"
#include "desktop/text_box_files.h"
#include "desktop/window_slides.h"
#include "text/characters.h"
#include "text/flip_text.h"
#include "text/letter_case.h"
#include "text/line_transforms.h"
#include "text/lines.h"
#include "text/replace_text.h"
#include "text/stylers.h"
#include "text/swap_text.h"

namespace AolCtl {

namespace {

using namespace AolAutomation;

// FindWelcomeWindow leaves its caption nowhere from the command line.
WindowHandle WelcomeWindow() {
    return FindWelcomeWindow();
}

std::vector<Routine> MakeTable() {
    return {
        // ---- chat
        Row<&FindChatRoom>("chat", "FindChatRoom", {}, "The open chat room; 0 when none is open."),
        Row<&ChatInputBox>("chat", "ChatInputBox", {"room"}, "The room's input box."),
        Row<&ChatSend>("chat", "ChatSend", {"text"}, "Types TEXT into the open room and presses Enter."),
        Row<&ChatScroll>(
            "chat", "ChatScroll", {"text"},
            "Posts each line of TEXT (lines end at CR) into the room, a second apart: lines of 3 "
            "characters or fewer left out, longer ones cut to 92, a further pause after every 4th."),
        Row<&RoomMemberList>("chat", "RoomMemberList", {"room"}, "The room's member list window."),
        Row<&RoomMemberCount>("chat", "RoomMemberCount", {},
                              "The number of entries in the room's member list."),
        Row<&FindMemberWindow>("chat", "FindMemberWindow", {}, "The open member window; 0 if none."),
        Row<&MemberWindowCheckBox>("chat", "MemberWindowCheckBox", {"member"},
                                   "The member window's check box."),
        Row<&TickMemberByIndex>(
            "chat", "TickMemberByIndex", {"index"},
            "Opens member INDEX's (from 0) window, clicks its check box until a pass finds it "
            "checked before its click (so it can end cleared), and closes the window."),
        Row<&TickMemberByName>(
            "chat", "TickMemberByName", {"name"},
            "As TickMemberByIndex, for the first member called NAME (letter case ignored) who "
            "is not the user."),
        Row<&MemberNamesToList>("chat", "MemberNamesToList", {"list", "includeSelf"},
                                "Adds the room's member names to LIST, the user's own with INCLUDESELF."),
        Row<&MemberNamesToCombo>("chat", "MemberNamesToCombo", {"combo", "includeSelf"},
                                 "As MemberNamesToList into COMBO, which then shows its first entry."),
        Row<&EnterRoom2>("chat", "EnterRoom2", {"text"}, "Goes to the room link aol://2719:2-2-TEXT."),
        Row<&EnterRoom21>("chat", "EnterRoom21", {"text"}, "Goes to the room link aol://2719:21-2-TEXT."),
        Row<&EnterRoom61>("chat", "EnterRoom61", {"text"}, "Goes to the room link aol://2719:61-2-TEXT."),
        Row<&WaitForRoom>(
            "chat", "WaitForRoom", {"text"},
            "Waits for the room TEXT (spaces and case ignored), or for any \"America Online\" "
            "dialog with an \"OK\" button, which it presses; TEXT is left lowered, without spaces."),

        // ---- instant messages
        Row<&FindIMWindow>("im", "FindIMWindow", {}, "The topmost instant-message window; 0 if none."),
        Row<&IMConversationBox>("im", "IMConversationBox", {"window"},
                                "The instant-message window's conversation box."),
        Row<&IMReplyBox>("im", "IMReplyBox", {"window"}, "The instant-message window's reply box."),
        Row<&IMSendIcon>("im", "IMSendIcon", {"window"}, "The instant-message window's send icon."),
        Row<&GetIMText>("im", "GetIMText", {}, "The conversation of the topmost instant-message window."),
        Row<&GetIMSender>("im", "GetIMSender", {}, "The sender of the topmost instant-message window."),
        Row<&GetIMLastMessage>("im", "GetIMLastMessage", {}, "The last message of the topmost IM window."),
        Row<&SendIM>("im", "SendIM", {"screenName", "message"},
                     "Sends MESSAGE to SCREENNAME through the Send Instant Message window."),
        Row<&ReplyIM>("im", "ReplyIM", {"reply"}, "Types REPLY into the topmost IM window and sends it."),
        Row<&CloseIMWindow>("im", "CloseIMWindow", {},
                            "Posts WM_CLOSE to the topmost IM window, if one is open."),
        Row<&CheckIMAvailable>("im", "CheckIMAvailable", {"screenName"},
                               "Whether SCREENNAME is online and able to receive instant messages."),
        Row<&TurnIMsOn>("im", "TurnIMsOn", {}, "Lets instant messages from everyone in again."),
        Row<&TurnIMsOff>("im", "TurnIMsOff", {}, "Blocks instant messages from everyone."),
        Row<&TurnIMsOnFor>("im", "TurnIMsOnFor", {"screenName"}, "Lets instant messages from SCREENNAME in."),
        Row<&TurnIMsOffFor>("im", "TurnIMsOffFor", {"screenName"},
                            "Blocks instant messages from SCREENNAME."),
        Row<&SendIMWindow::OpenFor>("im", "SendIMWindow::OpenFor", {"screenName"},
                                    "Goes to the Send Instant Message link; gives the MDI area it opens in."),
        Row<&SendIMWindow::In>("im", "SendIMWindow::In", {"area"}, "The area's Send Instant Message window."),
        Row<&SendIMWindow::MessageBoxOf>("im", "SendIMWindow::MessageBoxOf", {"window"},
                                         "The Send Instant Message window's message box."),
        Row<&SendIMWindow::SendIconOf>("im", "SendIMWindow::SendIconOf", {"window"},
                                       "The Send Instant Message window's send icon."),
        Row<&SendIMWindow::AvailabilityIconOf>("im", "SendIMWindow::AvailabilityIconOf", {"window"},
                                               "The Send Instant Message window's availability icon."),

        // ---- navigation
        Row<&KeywordBox>("navigation", "KeywordBox", {}, "The toolbar's keyword box."),
        Row<&Keyword>("navigation", "Keyword", {"text"}, "Takes the client to the keyword or link TEXT."),
        Row<&RunMenu>("navigation", "RunMenu", {"menuPosition", "itemPosition"},
                      "Runs item ITEMPOSITION of menu MENUPOSITION of the menu bar (both from 0)."),
        Row<&RunMenuByText>(
            "navigation", "RunMenuByText", {"text"},
            "Runs the first item of the drop-down menus under the menu bar (not their submenus) "
            "whose text holds TEXT (letter case ignored)."),
        Row<&PickToolbarMenu>(
            "navigation", "PickToolbarMenu", {"icon", "keys"},
            "Opens toolbar icon ICON's popup menu (from 1) and posts KEYS to it; true when the "
            "keys were posted, false without the icon or when no popup menu came."),
        Row<&FindPopupMenu>(
            "navigation", "FindPopupMenu", {},
            "The client's popup menu, when the first one listed is of its process; 0 otherwise."),
        Row<&RunToolbarMenu3Item2>("navigation", "RunToolbarMenu3Item2", {},
                                   "Item 2 of toolbar icon 3's menu."),
        Row<&RunToolbarMenu3Item4>("navigation", "RunToolbarMenu3Item4", {},
                                   "Item 4 of toolbar icon 3's menu."),
        Row<&RunToolbarMenu3Item5>("navigation", "RunToolbarMenu3Item5", {},
                                   "Item 5 of toolbar icon 3's menu."),
        Row<&RunToolbarMenu3LastSubmenu>("navigation", "RunToolbarMenu3LastSubmenu", {},
                                         "The first item of the submenu of toolbar icon 3's last item."),

        // ---- account and settings
        Row<&WelcomeWindow>("account", "FindWelcomeWindow", {}, "The client's Welcome window; 0 if none."),
        Row<&UserScreenName>("account", "UserScreenName", {}, "The screen name the user is signed on with."),
        Row<&GetMemberProfile>("account", "GetMemberProfile", {"screenName"},
                               "SCREENNAME's profile as the client shows it; \"< No Profile >\" for none."),
        Row<&CanSetParentalControls>("account", "CanSetParentalControls", {},
                                     "Whether the signed-on user may set the parental controls."),
        Row<&SetMailPreferences>("account", "SetMailPreferences", {},
                                 "Sets three of the client's mail preferences to fixed states."),
        Row<&FindProfileRequest>("account", "FindProfileRequest", {"area"},
                                 "The area's Get a Member's Profile window; 0 if none."),
        Row<&ProfileNameBox>("account", "ProfileNameBox", {"request"}, "The profile request's name box."),
        Row<&ProfileRequestIcon>("account", "ProfileRequestIcon", {"request"},
                                 "The profile request's icon, which asks for the profile."),
        Row<&FindMemberProfile>("account", "FindMemberProfile", {"area"},
                                "The area's Member Profile window; 0 if none."),
        Row<&MemberProfileView>("account", "MemberProfileView", {"profile"},
                                "The Member Profile window's view of the profile."),
        Row<&FindParentalControls>("account", "FindParentalControls", {"area"},
                                   "The area's Parental Controls window; 0 if none."),
        Row<&ParentalControlsIcon>("account", "ParentalControlsIcon", {"controls"},
                                   "The Parental Controls window's first icon."),
        Row<&FindClientModal>("account", "FindClientModal", {},
                              "The client's first modal window; 0 if none."),
        Row<&ClientModalText>("account", "ClientModalText", {"modal"}, "The modal window's text label."),
        Row<&FindPreferences>("account", "FindPreferences", {"area"},
                              "The area's Preferences window; 0 if none."),
        Row<&HasPreferencesLabels>("account", "HasPreferencesLabels", {"preferences"},
                                   "Whether the Preferences window has its labels \"General\", \"Mail\", "
                                   "\"Font\" and \"Marketing\"."),
        Row<&PreferencesMailIcon>("account", "PreferencesMailIcon", {"preferences"},
                                  "The Preferences window's icon that opens Mail Preferences."),
        Row<&FindMailPreferences>("account", "FindMailPreferences", {},
                                  "The Mail Preferences modal window; 0 if none."),
        Row<&MailPreferencesApplyIcon>("account", "MailPreferencesApplyIcon", {"modal"},
                                       "The Mail Preferences window's apply icon."),

        // ---- mail
        Row<&FindMailbox>("mail", "FindMailbox", {}, "The mailbox window; 0 if none."),
        Row<&MailboxPageList>("mail", "MailboxPageList", {"page"},
                              "The mail list of mailbox page PAGE (1-3)."),
        Row<&MailboxPageListOf>("mail", "MailboxPageListOf", {"mailbox", "page"},
                                "The mail list of page PAGE (1-3) of mailbox MAILBOX."),
        Row<&MailboxRemoveIcon>("mail", "MailboxRemoveIcon", {"mailbox"}, "The mailbox's remove icon."),
        Row<&FindIncomingMail>("mail", "FindIncomingMail", {}, "The Incoming/Saved Mail window; 0 if none."),
        Row<&IncomingMailList>("mail", "IncomingMailList", {}, "The Incoming/Saved Mail window's list."),
        Row<&IncomingRemoveIcon>("mail", "IncomingRemoveIcon", {}, "The Incoming/Saved Mail remove icon."),
        Row<&MailListCount>("mail", "MailListCount", {"list"}, "The number of entries of mail list LIST."),
        Row<&ReadMailEntry>("mail", "ReadMailEntry", {"list", "n"}, "The text of entry N of mail list LIST."),
        Row<&HasMailEntry>("mail", "HasMailEntry", {"list", "n"}, "Whether mail list LIST has an entry N."),
        Row<&EntrySender>("mail", "EntrySender", {"entry"}, "The sender of a mail-list entry."),
        Row<&EntrySubject>("mail", "EntrySubject", {"entry"}, "The subject of a mail-list entry."),
        Row<&MailCountTab>("mail", "MailCountTab", {"page"}, "The number of entries on mailbox page PAGE."),
        Row<&OpenMailTab>("mail", "OpenMailTab", {"page", "n"},
                          "Opens entry N (from 0) of mailbox page PAGE."),
        Row<&ListMailTab>("mail", "ListMailTab", {"page", "list"},
                          "Adds the subjects of mailbox page PAGE to LIST."),
        Row<&MailCountTab1>("mail", "MailCountTab1", {},
                            "The number of entries on the mailbox's first page."),
        Row<&MailCountTab2>("mail", "MailCountTab2", {}, "The number of entries on the second page."),
        Row<&MailCountTab3>("mail", "MailCountTab3", {}, "The number of entries on the third page."),
        Row<&OpenMailTab1>("mail", "OpenMailTab1", {"n"}, "Opens entry N of the first page."),
        Row<&OpenMailTab2>("mail", "OpenMailTab2", {"n"}, "Opens entry N of the second page."),
        Row<&OpenMailTab3>("mail", "OpenMailTab3", {"n"}, "Opens entry N of the third page."),
        Row<&ListMailTab1>("mail", "ListMailTab1", {"list"}, "Adds the first page's subjects to LIST."),
        Row<&ListMailTab2>("mail", "ListMailTab2", {"list"}, "Adds the second page's subjects to LIST."),
        Row<&ListMailTab3>("mail", "ListMailTab3", {"list"}, "Adds the third page's subjects to LIST."),
        Row<&MailSenderTab1>("mail", "MailSenderTab1", {"n"}, "The sender of entry N of the first page."),
        Row<&MailSubjectTab1>("mail", "MailSubjectTab1", {"n"}, "The subject of entry N of the first page."),
        Row<&RemoveMailTab1>("mail", "RemoveMailTab1", {"n"}, "Removes entry N of the first page."),
        Row<&IncomingMailCount>("mail", "IncomingMailCount", {},
                                "The number of entries of Incoming/Saved Mail."),
        Row<&OpenIncomingMail>("mail", "OpenIncomingMail", {"n"}, "Opens entry N of Incoming/Saved Mail."),
        Row<&ListIncomingMail>("mail", "ListIncomingMail", {"list"},
                               "Adds the subjects of Incoming/Saved Mail to LIST."),
        Row<&IncomingMailSender>("mail", "IncomingMailSender", {"n"},
                                 "The sender of Incoming/Saved entry N."),
        Row<&IncomingMailSubject>("mail", "IncomingMailSubject", {"n"},
                                  "The subject of Incoming/Saved entry N."),
        Row<&RemoveIncomingMail>("mail", "RemoveIncomingMail", {"n"}, "Removes Incoming/Saved Mail entry N."),
        Row<&RemoveMailFrom>("mail", "RemoveMailFrom", {"name"},
                             "Removes every first-page mail from NAME (letter case ignored)."),
        Row<&RemoveMailNotFrom>("mail", "RemoveMailNotFrom", {"name"},
                                "Removes every first-page mail not from NAME, up to one with no sender."),
        Row<&RemoveDuplicateMail>("mail", "RemoveDuplicateMail", {"progressWindow", "showProgress"},
                                  "Removes repeated first-page mails (same sender and subject)."),
        Row<&RemoveDuplicateIncomingMail>("mail", "RemoveDuplicateIncomingMail",
                                          {"progressWindow", "showProgress"},
                                          "Removes repeated Incoming/Saved mails (same sender and subject)."),
        Row<&FindMailToSend>("mail", "FindMailToSend", {}, "The first mail window being written; 0 if none."),
        Row<&WriteMailIn>("mail", "WriteMailIn", {"area"}, "The area's Write Mail window; 0 if none."),
        Row<&FindWriteMail>("mail", "FindWriteMail", {}, "The Write Mail window; 0 if none."),
        Row<&FindOpenMail>("mail", "FindOpenMail", {},
                           "The first received mail open for reading; 0 if none."),
        Row<&OpenMailForwardIcon>("mail", "OpenMailForwardIcon", {"open"}, "The open mail's forward icon."),
        Row<&ForwardSendIcon>("mail", "ForwardSendIcon", {"toSend"},
                              "The send icon of a mail being forwarded."),
        Row<&CloseMailWindows>("mail", "CloseMailWindows", {}, "Closes every mail being written or read."),
        Row<&FindErrorWindow>("mail", "FindErrorWindow", {}, "The client's Error window; 0 if none."),
        Row<&ErrorWindowIn>("mail", "ErrorWindowIn", {"area"}, "The area's Error window; 0 if none."),
        Row<&ErrorView>("mail", "ErrorView", {"error"}, "The Error window's view, which holds its text."),
        Row<&ErrorNameCountIn>("mail", "ErrorNameCountIn", {"text"},
                               "The number of names an Error text lists."),
        Row<&ErrorNameIn>("mail", "ErrorNameIn", {"text", "n"},
                          "The N-th (from 1) name an Error text lists."),
        Row<&ErrorNameCount>("mail", "ErrorNameCount", {}, "The number of names the Error window lists."),
        Row<&ErrorName>("mail", "ErrorName", {"n"}, "The N-th (from 1) name the Error window lists."),
        Row<&ErrorTextLists>("mail", "ErrorTextLists", {"text", "name"},
                             "Whether an Error text lists NAME (spaces and case ignored)."),
        Row<&ReadErrorText>("mail", "ReadErrorText", {"view"},
                            "The Error view's text; nothing past its bound."),
        Row<&SendMail>("mail", "SendMail", {"to", "subject", "body"},
                       "Writes a mail to TO with SUBJECT and BODY and sends it."),
        Row<&SendMailClicked>("mail", "SendMailClicked", {"to", "subject", "body"},
                              "As SendMail; true when the send icon was clicked."),
        Row<&ForwardMail>("mail", "ForwardMail", {"to", "message", "dropSubjectPrefix"},
                          "Forwards the open mail to TO with MESSAGE."),
        Row<&ScreenNameExists>("mail", "ScreenNameExists", {"name"},
                               "Whether the service knows screen name NAME, asked by a refused mail."),

        // ---- the client's windows
        Row<&ClientFrame>("client", "ClientFrame", {},
                          "The client's frame; 0 when the client is not running."),
        Row<&MdiClientArea>("client", "MdiClientArea", {}, "The frame's MDI area."),
        Row<&MdiClientAreaInCapitals>("client", "MdiClientAreaInCapitals", {},
                                      "The frame's MDI area, looked up as \"MDICLIENT\"."),
        Row<&FindClientDialog>("client", "FindClientDialog", {},
                               "The client's \"America Online\" dialog; 0 if none."),
        Row<&DialogOkButton>("client", "DialogOkButton", {"dialog"}, "The dialog's OK button."),
        Row<&DialogNoButton>("client", "DialogNoButton", {"dialog"}, "The dialog's No button."),
        Row<&DialogFirstButton>("client", "DialogFirstButton", {"dialog"}, "The dialog's first button."),
        Row<&DialogStatic>("client", "DialogStatic", {"dialog", "n"},
                           "The dialog's N-th (from 1) Static text."),
        Row<&ClientToolbar>("client", "ClientToolbar", {}, "The client's toolbar."),
        Row<&ToolbarIcon>("client", "ToolbarIcon", {"n"}, "The toolbar's N-th icon (from 1)."),
        // ---- any program's windows
        Row<&FindTopWindow>("windows", "FindTopWindow", {"className", "caption"},
                            "The first top-level window of class CLASSNAME captioned CAPTION (an empty one "
                            "matches any); 0 if none."),
        Row<&FindChildWindow>("windows", "FindChildWindow", {"parent", "after", "className", "caption"},
                              "The first child of PARENT after AFTER (0: from the first) of class CLASSNAME "
                              "captioned CAPTION (an empty one matches any); 0 if none."),
        Row<&WindowClass>("windows", "WindowClass", {"window"}, "The window's class name."),
        Row<&WindowVisible>("windows", "WindowVisible", {"window"}, "Whether the window is visible."),
        Row<&WindowProcess>("windows", "WindowProcess", {"window"},
                            "The id of the process that made the window; 0 for no window."),
        Row<&NthChild>("client", "NthChild", {"window", "className", "n"},
                       "The N-th (from 1) direct child of WINDOW with class CLASSNAME."),
        Row<&NextChild>("client", "NextChild", {"window", "previous", "className"},
                        "The next direct child of WINDOW with class CLASSNAME after PREVIOUS; 0 after 0."),
        Row<&GetText>("client", "GetText", {"window"}, "The window's text."),
        Row<&GetCaption>("client", "GetCaption", {"window"}, "The window's caption."),
        Row<&GetListText>("client", "GetListText", {"listWindow"},
                          "The text of the list's entry at position 0; empty when there is none."),
        Row<&SetText>("client", "SetText", {"window", "text"}, "Sets the window's whole text to TEXT."),
        Row<&ShowWin>("client", "ShowWin", {"window"}, "Shows the window."),
        Row<&HideWin>("client", "HideWin", {"window"}, "Hides the window."),
        Row<&CloseWin>("client", "CloseWin", {"window"}, "Asks the window to close (posts WM_CLOSE)."),
        Row<&PressSpace>("client", "PressSpace", {"window"}, "Presses the space bar on the window."),
        Row<&ClickWin>("client", "ClickWin", {"window"}, "Clicks the window."),
        Row<&PostClick>("client", "PostClick", {"window"}, "Clicks the window with posted messages."),
        Row<&StayOnTop>("client", "StayOnTop", {"programWindow"},
                        "Keeps a window of the program above others."),
        Row<&NotOnTop>("client", "NotOnTop", {"programWindow"}, "Lets a window of the program go back."),
        Row<&DragForm>("client", "DragForm", {"programWindow"},
                       "Lets the mouse drag a window of the program."),
        Row<&Pause>("client", "Pause", {"seconds"}, "Waits SECONDS whole seconds, delivering messages."),
        Row<&DeliverMessages>("client", "DeliverMessages", {},
                              "Lets the window system deliver messages once."),

        // ---- desktop helpers
        Row<&FileExists>("desktop", "FileExists", {"path"}, "Whether PATH (wildcards allowed) names a file."),
        Row<&ExistenceSearchFinds>("desktop", "ExistenceSearchFinds", {"path"},
                                   "Whether the existence search finds PATH."),
        Row<&HideFile>("desktop", "HideFile", {"path"}, "Sets the file's attributes to hidden."),
        Row<&MakeFileReadOnly>("desktop", "MakeFileReadOnly", {"path"},
                               "Sets the file's attributes to read-only."),
        Row<&MakeFileNormal>("desktop", "MakeFileNormal", {"path"}, "Clears every attribute of the file."),
        Row<&FileAttributes>("desktop", "FileAttributes", {"path"}, "The attribute bits of the file."),
        Row<&SaveListBox>("desktop", "SaveListBox", {"path", "list"},
                          "Writes LIST's items to PATH, one a line."),
        Row<&SaveComboBox>("desktop", "SaveComboBox", {"path", "combo"}, "Writes COMBO's items to PATH."),
        Row<&LoadListBox>("desktop", "LoadListBox", {"path", "list"}, "Adds PATH's items to LIST."),
        Row<&LoadComboBox>("desktop", "LoadComboBox", {"path", "combo"}, "Adds PATH's items to COMBO."),
        Row<&SaveListPair>("desktop", "SaveListPair", {"path", "first", "second"},
                           "Writes FIRST and SECOND to PATH as pairs, a line each: an item of FIRST, \"*\", "
                           "the item of SECOND."),
        Row<&LoadListPair>("desktop", "LoadListPair", {"path", "first", "second"},
                           "Splits PATH's items at \"*\" into FIRST and SECOND."),
        Row<&ListItemsText>("desktop", "ListItemsText", {"list"}, "LIST's items as \"(a), (b), (c)\"."),
        Row<&SaveTextBox>("desktop", "SaveTextBox", {"textBox", "path"}, "Writes TEXTBOX's text to PATH."),
        Row<&LoadTextBox>("desktop", "LoadTextBox", {"textBox", "path"}, "Sets TEXTBOX's text to PATH's."),
        Row<&WriteIni>("desktop", "WriteIni", {"section", "key", "value", "fileName"},
                       "Stores VALUE under KEY in SECTION of settings file FILENAME."),
        Row<&ReadIni>("desktop", "ReadIni", {"section", "key", "fileName"},
                      "The value of KEY in SECTION of settings file FILENAME."),
        Row<&PlayWave>("desktop", "PlayWave", {"path"}, "Starts the wave sound at PATH."),
        Row<&PlayMedia>("desktop", "PlayMedia", {"path"}, "Starts the media file at PATH."),
        Row<&StopMedia>("desktop", "StopMedia", {"path"}, "Stops the media file at PATH."),
        Row<&SlideDown>("desktop", "SlideDown", {"form"},
                        "Slides FORM down until its top is past 7200 twips."),
        Row<&SlideUp>("desktop", "SlideUp", {"form"},
                      "Slides FORM up until its top edge is less than minus its width."),
        Row<&SlideLeft>("desktop", "SlideLeft", {"form"}, "Slides FORM left until it has left the screen."),
        Row<&SlideRight>("desktop", "SlideRight", {"form"},
                         "Slides FORM right until it has left the screen."),

        // ---- text toolkit
        Row<&ReplaceText>("text", "ReplaceText", {"text", "find", "replacement"},
                          "TEXT with every FIND (letter case ignored) made REPLACEMENT."),
        Row<&SwapText>("text", "SwapText", {"text", "first", "second"},
                       "TEXT with FIRST and SECOND exchanged."),
        Row<&LineCount>("text", "LineCount", {"text"}, "The number of lines of TEXT (lines end at CR)."),
        Row<&GetLine>("text", "GetLine", {"text", "lineNumber"}, "Line LINENUMBER (from 1) of TEXT."),
        Row<&CharAt>("text", "CharAt", {"text", "position"}, "The character at POSITION (from 1)."),
        Row<&ReverseText>("text", "ReverseText", {"text"}, "TEXT's characters in reverse order."),
        Row<&DoubleChars>("text", "DoubleChars", {"text"}, "Every character of TEXT written twice."),
        Row<&TextBeforeColon>("text", "TextBeforeColon", {"text"}, "The characters before the first \":\"."),
        Row<&TextAfterTab>("text", "TextAfterTab", {"text"}, "The characters after the first tab."),
        Row<&LowerCaseText>("text", "LowerCaseText", {"text"}, "TEXT in lower case."),
        Row<&DoubleCharsByLine>("text", "DoubleCharsByLine", {"text"},
                                "Every line with its characters doubled."),
        Row<&IndentLines>("text", "IndentLines", {"text"}, "Every line led by one space."),
        Row<&UnindentLines>("text", "UnindentLines", {"text"}, "Every line without its first character."),
        Row<&MirrorText>("text", "MirrorText", {"text"}, "Every line reversed, brackets and slashes turned."),
        Row<&FlipText>("text", "FlipText", {"text"}, "TEXT upside down."),
        Row<&StyleNoSpaces>("text", "StyleNoSpaces", {"text"}, "Removes every space."),
        Row<&StyleBrokenBars>("text", "StyleBrokenBars", {"text"}, "Bars become broken bars."),
        Row<&StyleTopLineTwist>("text", "StyleTopLineTwist", {"text"}, "Runs of macrons become a twist."),
        Row<&StyleTopLineStars>("text", "StyleTopLineStars", {"text"}, "Runs of macrons become stars."),
        Row<&StyleTopLineBubbles>("text", "StyleTopLineBubbles", {"text"}, "Runs of macrons become bubbles."),
        Row<&StyleTopLineDots>("text", "StyleTopLineDots", {"text"}, "Runs of macrons become dots."),
        Row<&StyleTopLineQuotes>("text", "StyleTopLineQuotes", {"text"}, "Runs of macrons become quotes."),
        Row<&StyleTopLineTicks>("text", "StyleTopLineTicks", {"text"}, "Runs of macrons become ticks."),
        Row<&StyleTopLineDip>("text", "StyleTopLineDip", {"text"}, "Runs of macrons become a dip."),
        Row<&StyleTopLineZigzag>("text", "StyleTopLineZigzag", {"text"}, "Runs of macrons become a zigzag."),
        Row<&StyleTopLineArms>("text", "StyleTopLineArms", {"text"}, "Runs of macrons become raised arms."),
        Row<&StyleBaseLineCurl>("text", "StyleBaseLineCurl", {"text"}, "Runs of underscores become a curl."),
        Row<&StyleBaseLineHats>("text", "StyleBaseLineHats", {"text"}, "Runs of underscores become hats."),
        Row<&StyleBaseLineCommas>("text", "StyleBaseLineCommas", {"text"},
                                  "Runs of underscores become commas."),
        Row<&StyleBaseLineSpikes>("text", "StyleBaseLineSpikes", {"text"},
                                  "Runs of underscores become spikes."),
        Row<&StyleBaseLineCedillas>("text", "StyleBaseLineCedillas", {"text"},
                                    "Runs of underscores become cedillas."),
        Row<&StyleSlashParens>("text", "StyleSlashParens", {"text"}, "Slashes become parentheses."),
        Row<&StyleSlashBraces>("text", "StyleSlashBraces", {"text"}, "Slashes become braces."),
        Row<&StyleSlashBrackets>("text", "StyleSlashBrackets", {"text"}, "Slashes become square brackets."),
        Row<&StyleBracketSlashes>("text", "StyleBracketSlashes", {"text"},
                                  "Brackets of any kind become slashes."),
        Row<&StyleSemicolonBars>("text", "StyleSemicolonBars", {"text"},
                                 "A space beside a bar becomes a semicolon."),
        Row<&StyleDashBars>("text", "StyleDashBars", {"text"}, "Three spaces beside a bar become \"-=\"."),
        Row<&StyleWingBars>("text", "StyleWingBars", {"text"},
                            "Six spaces beside a bar become \"--^v^\" or \"^v^--\"."),
        Row<&StyleBarCorners>("text", "StyleBarCorners", {"text"}, "A bar before two macrons gets a corner."),
        Row<&StyleCurvedSlashes>("text", "StyleCurvedSlashes", {"text"},
                                 "A slash beside a space becomes a curve."),
        Row<&StyleCurvedOutline>("text", "StyleCurvedOutline", {"text"}, "Broken bars, curves and colons."),
        Row<&StylePlainOutline>("text", "StylePlainOutline", {"text"},
                                "Back from curves to bars and slashes."),
        Row<&StyleDottedOutline>("text", "StyleDottedOutline", {"text"}, "The outline's lines become dots."),
        Row<&StyleShadedEdges>("text", "StyleShadedEdges", {"text"},
                               "Broken bars with shading before edges."),
    };
}

}  // namespace

std::vector<Routine> Routines() {
    return MakeTable();
}

}  // namespace AolCtl
