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

// FindWelcomeWindow with its caption left nowhere, as the command line calls it; declared here, it hides the
// library's in the table below.
WindowHandle FindWelcomeWindow() {
    return AolAutomation::FindWelcomeWindow();
}

std::vector<Routine> MakeTable() {
    return {
        // ---- chat
        AOL_ROW(FindChatRoom, Group::Chat, {}, "The open chat room; 0 when none is open."),
        AOL_ROW(ChatInputBox, Group::Chat, {"room"}, "The room's input box."),
        AOL_ROW(ChatSend, Group::Chat, {"text"}, "Types TEXT into the open room and presses Enter."),
        AOL_ROW(ChatScroll, Group::Chat, {"text"},
                "Posts each line of TEXT (lines end at CR) into the room, a second apart: lines of 3 "
                "characters or fewer left out, longer ones cut to 92, a further pause after every 4th."),
        AOL_ROW(RoomMemberList, Group::Chat, {"room"}, "The room's member list window."),
        AOL_ROW(RoomMemberCount, Group::Chat, {}, "The number of entries in the room's member list."),
        AOL_ROW(FindMemberWindow, Group::Chat, {}, "The open member window; 0 if none."),
        AOL_ROW(MemberWindowCheckBox, Group::Chat, {"member"}, "The member window's check box."),
        AOL_ROW(TickMemberByIndex, Group::Chat, {"index"},
                "Opens member INDEX's (from 0) window, clicks its check box until a pass finds it "
                "checked before its click (so it can end cleared), and closes the window."),
        AOL_ROW(TickMemberByName, Group::Chat, {"name"},
                "As TickMemberByIndex, for the first member called NAME (letter case ignored) who "
                "is not the user."),
        AOL_ROW(MemberNamesToList, Group::Chat, {"list", "includeSelf"},
                "Adds the room's member names to LIST, the user's own with INCLUDESELF."),
        AOL_ROW(MemberNamesToCombo, Group::Chat, {"combo", "includeSelf"},
                "As MemberNamesToList into COMBO, which then shows its first entry."),
        AOL_ROW(EnterRoom2, Group::Chat, {"text"}, "Goes to the room link aol://2719:2-2-TEXT."),
        AOL_ROW(EnterRoom21, Group::Chat, {"text"}, "Goes to the room link aol://2719:21-2-TEXT."),
        AOL_ROW(EnterRoom61, Group::Chat, {"text"}, "Goes to the room link aol://2719:61-2-TEXT."),
        AOL_ROW(WaitForRoom, Group::Chat, {"text"},
                "Waits for the room TEXT (spaces and case ignored), or for any \"America Online\" "
                "dialog with an \"OK\" button, which it presses; TEXT is left lowered, without spaces."),

        // ---- instant messages
        AOL_ROW(FindIMWindow, Group::Im, {}, "The topmost instant-message window; 0 if none."),
        AOL_ROW(IMConversationBox, Group::Im, {"window"}, "The instant-message window's conversation box."),
        AOL_ROW(IMReplyBox, Group::Im, {"window"}, "The instant-message window's reply box."),
        AOL_ROW(IMSendIcon, Group::Im, {"window"}, "The instant-message window's send icon."),
        AOL_ROW(GetIMText, Group::Im, {}, "The conversation of the topmost instant-message window."),
        AOL_ROW(GetIMSender, Group::Im, {}, "The sender of the topmost instant-message window."),
        AOL_ROW(GetIMLastMessage, Group::Im, {}, "The last message of the topmost IM window."),
        AOL_ROW(SendIM, Group::Im, {"screenName", "message"},
                "Sends MESSAGE to SCREENNAME through the Send Instant Message window."),
        AOL_ROW(ReplyIM, Group::Im, {"reply"}, "Types REPLY into the topmost IM window and sends it."),
        AOL_ROW(CloseIMWindow, Group::Im, {}, "Posts WM_CLOSE to the topmost IM window, if one is open."),
        AOL_ROW(CheckIMAvailable, Group::Im, {"screenName"},
                "Whether SCREENNAME is online and able to receive instant messages."),
        AOL_ROW(TurnIMsOn, Group::Im, {}, "Lets instant messages from everyone in again."),
        AOL_ROW(TurnIMsOff, Group::Im, {}, "Blocks instant messages from everyone."),
        AOL_ROW(TurnIMsOnFor, Group::Im, {"screenName"}, "Lets instant messages from SCREENNAME in."),
        AOL_ROW(TurnIMsOffFor, Group::Im, {"screenName"}, "Blocks instant messages from SCREENNAME."),
        AOL_ROW(SendIMWindow::OpenFor, Group::Im, {"screenName"},
                "Goes to the Send Instant Message link; gives the MDI area it opens in."),
        AOL_ROW(SendIMWindow::In, Group::Im, {"area"}, "The area's Send Instant Message window."),
        AOL_ROW(SendIMWindow::MessageBoxOf, Group::Im, {"window"},
                "The Send Instant Message window's message box."),
        AOL_ROW(SendIMWindow::SendIconOf, Group::Im, {"window"},
                "The Send Instant Message window's send icon."),
        AOL_ROW(SendIMWindow::AvailabilityIconOf, Group::Im, {"window"},
                "The Send Instant Message window's availability icon."),

        // ---- navigation
        AOL_ROW(KeywordBox, Group::Navigation, {}, "The toolbar's keyword box."),
        AOL_ROW(Keyword, Group::Navigation, {"text"}, "Takes the client to the keyword or link TEXT."),
        AOL_ROW(RunMenu, Group::Navigation, {"menuPosition", "itemPosition"},
                "Runs item ITEMPOSITION of menu MENUPOSITION of the menu bar (both from 0)."),
        AOL_ROW(RunMenuByText, Group::Navigation, {"text"},
                "Runs the first item of the drop-down menus under the menu bar (not their submenus) "
                "whose text holds TEXT (letter case ignored)."),
        AOL_ROW(PickToolbarMenu, Group::Navigation, {"icon", "keys"},
                "Opens toolbar icon ICON's popup menu (from 1) and posts KEYS to it; true when the "
                "keys were posted, false without the icon or when no popup menu came."),
        AOL_ROW(FindPopupMenu, Group::Navigation, {},
                "The client's popup menu, when the first one listed is of its process; 0 otherwise."),
        AOL_ROW(RunToolbarMenu3Item2, Group::Navigation, {}, "Item 2 of toolbar icon 3's menu."),
        AOL_ROW(RunToolbarMenu3Item4, Group::Navigation, {}, "Item 4 of toolbar icon 3's menu."),
        AOL_ROW(RunToolbarMenu3Item5, Group::Navigation, {}, "Item 5 of toolbar icon 3's menu."),
        AOL_ROW(RunToolbarMenu3LastSubmenu, Group::Navigation, {},
                "The first item of the submenu of toolbar icon 3's last item."),

        // ---- account and settings
        AOL_ROW(FindWelcomeWindow, Group::Account, {}, "The client's Welcome window; 0 if none."),
        AOL_ROW(UserScreenName, Group::Account, {}, "The screen name the user is signed on with."),
        AOL_ROW(GetMemberProfile, Group::Account, {"screenName"},
                "SCREENNAME's profile as the client shows it; \"< No Profile >\" for none."),
        AOL_ROW(CanSetParentalControls, Group::Account, {},
                "Whether the signed-on user may set the parental controls."),
        AOL_ROW(SetMailPreferences, Group::Account, {},
                "Sets three of the client's mail preferences to fixed states."),
        AOL_ROW(FindProfileRequest, Group::Account, {"area"},
                "The area's Get a Member's Profile window; 0 if none."),
        AOL_ROW(ProfileNameBox, Group::Account, {"request"}, "The profile request's name box."),
        AOL_ROW(ProfileRequestIcon, Group::Account, {"request"},
                "The profile request's icon, which asks for the profile."),
        AOL_ROW(FindMemberProfile, Group::Account, {"area"}, "The area's Member Profile window; 0 if none."),
        AOL_ROW(MemberProfileView, Group::Account, {"profile"},
                "The Member Profile window's view of the profile."),
        AOL_ROW(FindParentalControls, Group::Account, {"area"},
                "The area's Parental Controls window; 0 if none."),
        AOL_ROW(ParentalControlsIcon, Group::Account, {"controls"},
                "The Parental Controls window's first icon."),
        AOL_ROW(FindClientModal, Group::Account, {}, "The client's first modal window; 0 if none."),
        AOL_ROW(ClientModalText, Group::Account, {"modal"}, "The modal window's text label."),
        AOL_ROW(FindPreferences, Group::Account, {"area"}, "The area's Preferences window; 0 if none."),
        AOL_ROW(HasPreferencesLabels, Group::Account, {"preferences"},
                "Whether the Preferences window has its labels \"General\", \"Mail\", "
                "\"Font\" and \"Marketing\"."),
        AOL_ROW(PreferencesMailIcon, Group::Account, {"preferences"},
                "The Preferences window's icon that opens Mail Preferences."),
        AOL_ROW(FindMailPreferences, Group::Account, {}, "The Mail Preferences modal window; 0 if none."),
        AOL_ROW(MailPreferencesApplyIcon, Group::Account, {"modal"},
                "The Mail Preferences window's apply icon."),

        // ---- mail
        AOL_ROW(FindMailbox, Group::Mail, {}, "The mailbox window; 0 if none."),
        AOL_ROW(MailboxPageList, Group::Mail, {"page"}, "The mail list of mailbox page PAGE (1-3)."),
        AOL_ROW(MailboxPageListOf, Group::Mail, {"mailbox", "page"},
                "The mail list of page PAGE (1-3) of mailbox MAILBOX."),
        AOL_ROW(MailboxRemoveIcon, Group::Mail, {"mailbox"}, "The mailbox's remove icon."),
        AOL_ROW(FindIncomingMail, Group::Mail, {}, "The Incoming/Saved Mail window; 0 if none."),
        AOL_ROW(IncomingMailList, Group::Mail, {}, "The Incoming/Saved Mail window's list."),
        AOL_ROW(IncomingRemoveIcon, Group::Mail, {}, "The Incoming/Saved Mail remove icon."),
        AOL_ROW(MailListCount, Group::Mail, {"list"}, "The number of entries of mail list LIST."),
        AOL_ROW(ReadMailEntry, Group::Mail, {"list", "n"}, "The text of entry N of mail list LIST."),
        AOL_ROW(HasMailEntry, Group::Mail, {"list", "n"}, "Whether mail list LIST has an entry N."),
        AOL_ROW(EntrySender, Group::Mail, {"entry"}, "The sender of a mail-list entry."),
        AOL_ROW(EntrySubject, Group::Mail, {"entry"}, "The subject of a mail-list entry."),
        AOL_ROW(MailCountTab, Group::Mail, {"page"}, "The number of entries on mailbox page PAGE."),
        AOL_ROW(OpenMailTab, Group::Mail, {"page", "n"}, "Opens entry N (from 0) of mailbox page PAGE."),
        AOL_ROW(ListMailTab, Group::Mail, {"page", "list"},
                "Adds the subjects of mailbox page PAGE to LIST."),
        AOL_ROW(MailCountTab1, Group::Mail, {}, "The number of entries on the mailbox's first page."),
        AOL_ROW(MailCountTab2, Group::Mail, {}, "The number of entries on the second page."),
        AOL_ROW(MailCountTab3, Group::Mail, {}, "The number of entries on the third page."),
        AOL_ROW(OpenMailTab1, Group::Mail, {"n"}, "Opens entry N of the first page."),
        AOL_ROW(OpenMailTab2, Group::Mail, {"n"}, "Opens entry N of the second page."),
        AOL_ROW(OpenMailTab3, Group::Mail, {"n"}, "Opens entry N of the third page."),
        AOL_ROW(ListMailTab1, Group::Mail, {"list"}, "Adds the first page's subjects to LIST."),
        AOL_ROW(ListMailTab2, Group::Mail, {"list"}, "Adds the second page's subjects to LIST."),
        AOL_ROW(ListMailTab3, Group::Mail, {"list"}, "Adds the third page's subjects to LIST."),
        AOL_ROW(MailSenderTab1, Group::Mail, {"n"}, "The sender of entry N of the first page."),
        AOL_ROW(MailSubjectTab1, Group::Mail, {"n"}, "The subject of entry N of the first page."),
        AOL_ROW(RemoveMailTab1, Group::Mail, {"n"}, "Removes entry N of the first page."),
        AOL_ROW(IncomingMailCount, Group::Mail, {}, "The number of entries of Incoming/Saved Mail."),
        AOL_ROW(OpenIncomingMail, Group::Mail, {"n"}, "Opens entry N of Incoming/Saved Mail."),
        AOL_ROW(ListIncomingMail, Group::Mail, {"list"}, "Adds the subjects of Incoming/Saved Mail to LIST."),
        AOL_ROW(IncomingMailSender, Group::Mail, {"n"}, "The sender of Incoming/Saved entry N."),
        AOL_ROW(IncomingMailSubject, Group::Mail, {"n"}, "The subject of Incoming/Saved entry N."),
        AOL_ROW(RemoveIncomingMail, Group::Mail, {"n"}, "Removes Incoming/Saved Mail entry N."),
        AOL_ROW(RemoveMailFrom, Group::Mail, {"name"},
                "Removes every first-page mail from NAME (letter case ignored)."),
        AOL_ROW(RemoveMailNotFrom, Group::Mail, {"name"},
                "Removes every first-page mail not from NAME, up to one with no sender."),
        AOL_ROW(RemoveDuplicateMail, Group::Mail, {"progressWindow", "showProgress"},
                "Removes repeated first-page mails (same sender and subject)."),
        AOL_ROW(RemoveDuplicateIncomingMail, Group::Mail, {"progressWindow", "showProgress"},
                "Removes repeated Incoming/Saved mails (same sender and subject)."),
        AOL_ROW(FindMailToSend, Group::Mail, {}, "The first mail window being written; 0 if none."),
        AOL_ROW(WriteMailIn, Group::Mail, {"area"}, "The area's Write Mail window; 0 if none."),
        AOL_ROW(FindWriteMail, Group::Mail, {}, "The Write Mail window; 0 if none."),
        AOL_ROW(FindOpenMail, Group::Mail, {}, "The first received mail open for reading; 0 if none."),
        AOL_ROW(OpenMailForwardIcon, Group::Mail, {"open"}, "The open mail's forward icon."),
        AOL_ROW(ForwardSendIcon, Group::Mail, {"toSend"}, "The send icon of a mail being forwarded."),
        AOL_ROW(CloseMailWindows, Group::Mail, {}, "Closes every mail being written or read."),
        AOL_ROW(FindErrorWindow, Group::Mail, {}, "The client's Error window; 0 if none."),
        AOL_ROW(ErrorWindowIn, Group::Mail, {"area"}, "The area's Error window; 0 if none."),
        AOL_ROW(ErrorView, Group::Mail, {"error"}, "The Error window's view, which holds its text."),
        AOL_ROW(ErrorNameCountIn, Group::Mail, {"text"}, "The number of names an Error text lists."),
        AOL_ROW(ErrorNameIn, Group::Mail, {"text", "n"}, "The N-th (from 1) name an Error text lists."),
        AOL_ROW(ErrorNameCount, Group::Mail, {}, "The number of names the Error window lists."),
        AOL_ROW(ErrorName, Group::Mail, {"n"}, "The N-th (from 1) name the Error window lists."),
        AOL_ROW(ErrorTextLists, Group::Mail, {"text", "name"},
                "Whether an Error text lists NAME (spaces and case ignored)."),
        AOL_ROW(ReadErrorText, Group::Mail, {"view"}, "The Error view's text; nothing past its bound."),
        AOL_ROW(SendMail, Group::Mail, {"to", "subject", "body"},
                "Writes a mail to TO with SUBJECT and BODY and sends it."),
        AOL_ROW(SendMailClicked, Group::Mail, {"to", "subject", "body"},
                "As SendMail; true when the send icon was clicked."),
        AOL_ROW(ForwardMail, Group::Mail, {"to", "message", "dropSubjectPrefix"},
                "Forwards the open mail to TO with MESSAGE."),
        AOL_ROW(ScreenNameExists, Group::Mail, {"name"},
                "Whether the service knows screen name NAME, asked by a refused mail."),

        // ---- the client's windows
        AOL_ROW(ClientFrame, Group::Client, {}, "The client's frame; 0 when the client is not running."),
        AOL_ROW(MdiClientArea, Group::Client, {}, "The frame's MDI area."),
        AOL_ROW(MdiClientAreaInCapitals, Group::Client, {},
                "The frame's MDI area, looked up as \"MDICLIENT\"."),
        AOL_ROW(FindClientDialog, Group::Client, {}, "The client's \"America Online\" dialog; 0 if none."),
        AOL_ROW(DialogOkButton, Group::Client, {"dialog"}, "The dialog's OK button."),
        AOL_ROW(DialogNoButton, Group::Client, {"dialog"}, "The dialog's No button."),
        AOL_ROW(DialogFirstButton, Group::Client, {"dialog"}, "The dialog's first button."),
        AOL_ROW(DialogStatic, Group::Client, {"dialog", "n"}, "The dialog's N-th (from 1) Static text."),
        AOL_ROW(ClientToolbar, Group::Client, {}, "The client's toolbar."),
        AOL_ROW(ToolbarIcon, Group::Client, {"n"}, "The toolbar's N-th icon (from 1)."),
        // ---- any program's windows
        AOL_ROW(FindTopWindow, Group::Windows, {"className", "caption"},
                "The first top-level window of class CLASSNAME captioned CAPTION (an empty one "
                "matches any); 0 if none."),
        AOL_ROW(FindChildWindow, Group::Windows, {"parent", "after", "className", "caption"},
                "The first child of PARENT after AFTER (0: from the first) of class CLASSNAME "
                "captioned CAPTION (an empty one matches any); 0 if none."),
        AOL_ROW(WindowClass, Group::Windows, {"window"}, "The window's class name."),
        AOL_ROW(WindowVisible, Group::Windows, {"window"}, "Whether the window is visible."),
        AOL_ROW(WindowProcess, Group::Windows, {"window"},
                "The id of the process that made the window; 0 for no window."),
        AOL_ROW(NthChild, Group::Client, {"window", "className", "n"},
                "The N-th (from 1) direct child of WINDOW with class CLASSNAME."),
        AOL_ROW(NextChild, Group::Client, {"window", "previous", "className"},
                "The next direct child of WINDOW with class CLASSNAME after PREVIOUS; 0 after 0."),
        AOL_ROW(GetText, Group::Client, {"window"}, "The window's text."),
        AOL_ROW(GetCaption, Group::Client, {"window"}, "The window's caption."),
        AOL_ROW(GetListText, Group::Client, {"listWindow"},
                "The text of the list's entry at position 0; empty when there is none."),
        AOL_ROW(SetText, Group::Client, {"window", "text"}, "Sets the window's whole text to TEXT."),
        AOL_ROW(ShowWin, Group::Client, {"window"}, "Shows the window."),
        AOL_ROW(HideWin, Group::Client, {"window"}, "Hides the window."),
        AOL_ROW(CloseWin, Group::Client, {"window"}, "Asks the window to close (posts WM_CLOSE)."),
        AOL_ROW(PressSpace, Group::Client, {"window"}, "Presses the space bar on the window."),
        AOL_ROW(ClickWin, Group::Client, {"window"}, "Clicks the window."),
        AOL_ROW(PostClick, Group::Client, {"window"}, "Clicks the window with posted messages."),
        AOL_ROW(StayOnTop, Group::Client, {"programWindow"}, "Keeps a window of the program above others."),
        AOL_ROW(NotOnTop, Group::Client, {"programWindow"}, "Lets a window of the program go back."),
        AOL_ROW(DragForm, Group::Client, {"programWindow"}, "Lets the mouse drag a window of the program."),
        AOL_ROW(Pause, Group::Client, {"seconds"}, "Waits SECONDS whole seconds, delivering messages."),
        AOL_ROW(DeliverMessages, Group::Client, {}, "Lets the window system deliver messages once."),

        // ---- desktop helpers
        AOL_ROW(FileExists, Group::Desktop, {"path"}, "Whether PATH (wildcards allowed) names a file."),
        AOL_ROW(ExistenceSearchFinds, Group::Desktop, {"path"}, "Whether the existence search finds PATH."),
        AOL_ROW(HideFile, Group::Desktop, {"path"}, "Sets the file's attributes to hidden."),
        AOL_ROW(MakeFileReadOnly, Group::Desktop, {"path"}, "Sets the file's attributes to read-only."),
        AOL_ROW(MakeFileNormal, Group::Desktop, {"path"}, "Clears every attribute of the file."),
        AOL_ROW(FileAttributes, Group::Desktop, {"path"}, "The attribute bits of the file."),
        AOL_ROW(SaveListBox, Group::Desktop, {"path", "list"}, "Writes LIST's items to PATH, one a line."),
        AOL_ROW(SaveComboBox, Group::Desktop, {"path", "combo"}, "Writes COMBO's items to PATH."),
        AOL_ROW(LoadListBox, Group::Desktop, {"path", "list"}, "Adds PATH's items to LIST."),
        AOL_ROW(LoadComboBox, Group::Desktop, {"path", "combo"}, "Adds PATH's items to COMBO."),
        AOL_ROW(SaveListPair, Group::Desktop, {"path", "first", "second"},
                "Writes FIRST and SECOND to PATH as pairs, a line each: an item of FIRST, \"*\", "
                "the item of SECOND."),
        AOL_ROW(LoadListPair, Group::Desktop, {"path", "first", "second"},
                "Splits PATH's items at \"*\" into FIRST and SECOND."),
        AOL_ROW(ListItemsText, Group::Desktop, {"list"}, "LIST's items as \"(a), (b), (c)\"."),
        AOL_ROW(SaveTextBox, Group::Desktop, {"textBox", "path"}, "Writes TEXTBOX's text to PATH."),
        AOL_ROW(LoadTextBox, Group::Desktop, {"textBox", "path"}, "Sets TEXTBOX's text to PATH's."),
        AOL_ROW(WriteIni, Group::Desktop, {"section", "key", "value", "fileName"},
                "Stores VALUE under KEY in SECTION of settings file FILENAME."),
        AOL_ROW(ReadIni, Group::Desktop, {"section", "key", "fileName"},
                "The value of KEY in SECTION of settings file FILENAME."),
        AOL_ROW(PlayWave, Group::Desktop, {"path"}, "Starts the wave sound at PATH."),
        AOL_ROW(PlayMedia, Group::Desktop, {"path"}, "Starts the media file at PATH."),
        AOL_ROW(StopMedia, Group::Desktop, {"path"}, "Stops the media file at PATH."),
        AOL_ROW(SlideDown, Group::Desktop, {"form"}, "Slides FORM down until its top is past 7200 twips."),
        AOL_ROW(SlideUp, Group::Desktop, {"form"},
                "Slides FORM up until its top edge is less than minus its width."),
        AOL_ROW(SlideLeft, Group::Desktop, {"form"}, "Slides FORM left until it has left the screen."),
        AOL_ROW(SlideRight, Group::Desktop, {"form"}, "Slides FORM right until it has left the screen."),

        // ---- text toolkit
        AOL_ROW(ReplaceText, Group::Text, {"text", "find", "replacement"},
                "TEXT with every FIND (letter case ignored) made REPLACEMENT."),
        AOL_ROW(SwapText, Group::Text, {"text", "first", "second"}, "TEXT with FIRST and SECOND exchanged."),
        AOL_ROW(LineCount, Group::Text, {"text"}, "The number of lines of TEXT (lines end at CR)."),
        AOL_ROW(GetLine, Group::Text, {"text", "lineNumber"}, "Line LINENUMBER (from 1) of TEXT."),
        AOL_ROW(CharAt, Group::Text, {"text", "position"}, "The character at POSITION (from 1)."),
        AOL_ROW(ReverseText, Group::Text, {"text"}, "TEXT's characters in reverse order."),
        AOL_ROW(DoubleChars, Group::Text, {"text"}, "Every character of TEXT written twice."),
        AOL_ROW(TextBeforeColon, Group::Text, {"text"}, "The characters before the first \":\"."),
        AOL_ROW(TextAfterTab, Group::Text, {"text"}, "The characters after the first tab."),
        AOL_ROW(LowerCaseText, Group::Text, {"text"}, "TEXT in lower case."),
        AOL_ROW(DoubleCharsByLine, Group::Text, {"text"}, "Every line with its characters doubled."),
        AOL_ROW(IndentLines, Group::Text, {"text"}, "Every line led by one space."),
        AOL_ROW(UnindentLines, Group::Text, {"text"}, "Every line without its first character."),
        AOL_ROW(MirrorText, Group::Text, {"text"}, "Every line reversed, brackets and slashes turned."),
        AOL_ROW(FlipText, Group::Text, {"text"}, "TEXT upside down."),
        AOL_ROW(StyleNoSpaces, Group::Text, {"text"}, "Removes every space."),
        AOL_ROW(StyleBrokenBars, Group::Text, {"text"}, "Bars become broken bars."),
        AOL_ROW(StyleTopLineTwist, Group::Text, {"text"}, "Runs of macrons become a twist."),
        AOL_ROW(StyleTopLineStars, Group::Text, {"text"}, "Runs of macrons become stars."),
        AOL_ROW(StyleTopLineBubbles, Group::Text, {"text"}, "Runs of macrons become bubbles."),
        AOL_ROW(StyleTopLineDots, Group::Text, {"text"}, "Runs of macrons become dots."),
        AOL_ROW(StyleTopLineQuotes, Group::Text, {"text"}, "Runs of macrons become quotes."),
        AOL_ROW(StyleTopLineTicks, Group::Text, {"text"}, "Runs of macrons become ticks."),
        AOL_ROW(StyleTopLineDip, Group::Text, {"text"}, "Runs of macrons become a dip."),
        AOL_ROW(StyleTopLineZigzag, Group::Text, {"text"}, "Runs of macrons become a zigzag."),
        AOL_ROW(StyleTopLineArms, Group::Text, {"text"}, "Runs of macrons become raised arms."),
        AOL_ROW(StyleBaseLineCurl, Group::Text, {"text"}, "Runs of underscores become a curl."),
        AOL_ROW(StyleBaseLineHats, Group::Text, {"text"}, "Runs of underscores become hats."),
        AOL_ROW(StyleBaseLineCommas, Group::Text, {"text"}, "Runs of underscores become commas."),
        AOL_ROW(StyleBaseLineSpikes, Group::Text, {"text"}, "Runs of underscores become spikes."),
        AOL_ROW(StyleBaseLineCedillas, Group::Text, {"text"}, "Runs of underscores become cedillas."),
        AOL_ROW(StyleSlashParens, Group::Text, {"text"}, "Slashes become parentheses."),
        AOL_ROW(StyleSlashBraces, Group::Text, {"text"}, "Slashes become braces."),
        AOL_ROW(StyleSlashBrackets, Group::Text, {"text"}, "Slashes become square brackets."),
        AOL_ROW(StyleBracketSlashes, Group::Text, {"text"}, "Brackets of any kind become slashes."),
        AOL_ROW(StyleSemicolonBars, Group::Text, {"text"}, "A space beside a bar becomes a semicolon."),
        AOL_ROW(StyleDashBars, Group::Text, {"text"}, "Three spaces beside a bar become \"-=\"."),
        AOL_ROW(StyleWingBars, Group::Text, {"text"},
                "Six spaces beside a bar become \"--^v^\" or \"^v^--\"."),
        AOL_ROW(StyleBarCorners, Group::Text, {"text"}, "A bar before two macrons gets a corner."),
        AOL_ROW(StyleCurvedSlashes, Group::Text, {"text"}, "A slash beside a space becomes a curve."),
        AOL_ROW(StyleCurvedOutline, Group::Text, {"text"}, "Broken bars, curves and colons."),
        AOL_ROW(StylePlainOutline, Group::Text, {"text"}, "Back from curves to bars and slashes."),
        AOL_ROW(StyleDottedOutline, Group::Text, {"text"}, "The outline's lines become dots."),
        AOL_ROW(StyleShadedEdges, Group::Text, {"text"}, "Broken bars with shading before edges."),
    };
}

}  // namespace

const std::vector<Routine>& Routines() {
    static const std::vector<Routine> table = MakeTable();
    return table;
}

}  // namespace AolCtl
