#pragma once
// The mailbox, the Incoming/Saved Mail window, the mail windows and the Error window, and the parts of each
// the routines use.

#include <array>

#include "automation/mail/compose_controls.h"
#include "automation/mail/error_window.h"
#include "automation/mail/mail_windows.h"
#include "automation/mail/mailbox.h"
#include "client/client_locators.h"
#include "client/locator.h"

namespace AolAutomation::Locators {

// The locator of the mailbox.
inline constexpr Locator kMailbox{
    .subsystem = "mail",
    .name = "mailbox",
    .looksFor = "the first \"AOL Child\" whose first \"_AOL_TabControl\" has an \"_AOL_TabPage\"",
    .within = &kMdiArea,
    .whenClosed = "the mailbox is not open",
    .find = FindMailbox,
    .in = nullptr,
    .routine = "FindMailbox"};
// The locator of the mailbox page 1 list.
inline constexpr Locator kMailboxPage1List{
    .subsystem = "mail",
    .name = "mailbox page 1 list",
    .looksFor = "the \"_AOL_Tree\" of the mailbox's first \"_AOL_TabPage\"",
    .within = &kMailbox,
    .whenClosed = {},
    .find = [] { return MailboxPageList(1); },
    .in = nullptr,
    .routine = "MailboxPageList"};
// The locator of the mailbox page 2 list.
inline constexpr Locator kMailboxPage2List{
    .subsystem = "mail",
    .name = "mailbox page 2 list",
    .looksFor = "the \"_AOL_Tree\" of the mailbox's second \"_AOL_TabPage\"",
    .within = &kMailbox,
    .whenClosed = {},
    .find = [] { return MailboxPageList(2); },
    .in = nullptr,
    .routine = "MailboxPageList"};
// The locator of the mailbox page 3 list.
inline constexpr Locator kMailboxPage3List{
    .subsystem = "mail",
    .name = "mailbox page 3 list",
    .looksFor = "the \"_AOL_Tree\" of the mailbox's third \"_AOL_TabPage\"",
    .within = &kMailbox,
    .whenClosed = {},
    .find = [] { return MailboxPageList(3); },
    .in = nullptr,
    .routine = "MailboxPageList"};
// The locator of the mailbox remove icon.
inline constexpr Locator kMailboxRemoveIcon{.subsystem = "mail",
                                            .name = "mailbox remove icon",
                                            .looksFor = "the mailbox's 7th \"_AOL_Icon\"",
                                            .within = &kMailbox,
                                            .whenClosed = {},
                                            .find = nullptr,
                                            .in = MailboxRemoveIcon,
                                            .routine = "MailboxRemoveIcon"};
// The locator of the Incoming/Saved Mail window.
inline constexpr Locator kIncomingMail{.subsystem = "mail",
                                       .name = "Incoming/Saved Mail window",
                                       .looksFor = "the \"AOL Child\" captioned \"Incoming/Saved Mail\"",
                                       .within = &kMdiArea,
                                       .whenClosed = "no Incoming/Saved Mail window is open",
                                       .find = FindIncomingMail,
                                       .in = nullptr,
                                       .routine = "FindIncomingMail"};
// The locator of the Incoming/Saved Mail list.
inline constexpr Locator kIncomingMailList{.subsystem = "mail",
                                           .name = "Incoming/Saved Mail list",
                                           .looksFor = "that window's \"_AOL_Tree\"",
                                           .within = &kIncomingMail,
                                           .whenClosed = {},
                                           .find = IncomingMailList,
                                           .in = nullptr,
                                           .routine = "IncomingMailList"};
// The locator of the Incoming/Saved Mail remove icon.
inline constexpr Locator kIncomingRemoveIcon{.subsystem = "mail",
                                             .name = "Incoming/Saved Mail remove icon",
                                             .looksFor = "that window's 4th \"_AOL_Icon\"",
                                             .within = &kIncomingMail,
                                             .whenClosed = {},
                                             .find = IncomingRemoveIcon,
                                             .in = nullptr,
                                             .routine = "IncomingRemoveIcon"};
// The locator of the mail being written.
inline constexpr Locator kMailToSend{
    .subsystem = "mail",
    .name = "mail being written",
    .looksFor = "the first \"AOL Child\" with an \"_AOL_Static\" captioned \"Send Now\"",
    .within = &kMdiArea,
    .whenClosed = "no mail is being written",
    .find = FindMailToSend,
    .in = nullptr,
    .routine = "FindMailToSend"};
// The locator of the mail being written send icon.
inline constexpr Locator kForwardSendIcon{.subsystem = "mail",
                                          .name = "mail being written send icon",
                                          .looksFor = "that window's 12th \"_AOL_Icon\"",
                                          .within = &kMailToSend,
                                          .whenClosed = {},
                                          .find = nullptr,
                                          .in = ForwardSendIcon,
                                          .routine = "ForwardSendIcon"};
// The locator of the open mail.
inline constexpr Locator kOpenMail{
    .subsystem = "mail",
    .name = "open mail",
    .looksFor = "the first \"AOL Child\" with one \"RICHCNTL\" and no combo box",
    .within = &kMdiArea,
    .whenClosed = "no mail is open",
    .find = FindOpenMail,
    .in = nullptr,
    .routine = "FindOpenMail"};
// The locator of the Write Mail window.
inline constexpr Locator kWriteMail{.subsystem = "mail",
                                    .name = "Write Mail window",
                                    .looksFor = "the \"AOL Child\" captioned \"Write Mail\"",
                                    .within = &kMdiArea,
                                    .whenClosed = "no Write Mail window is open",
                                    .find = FindWriteMail,
                                    .in = nullptr,
                                    .routine = "FindWriteMail"};
// The locator of the Write Mail recipients field.
inline constexpr Locator kWriteMailRecipients{.subsystem = "mail",
                                              .name = "Write Mail recipients field",
                                              .looksFor = "that window's first \"_AOL_Edit\"",
                                              .within = &kWriteMail,
                                              .whenClosed = {},
                                              .find = nullptr,
                                              .in = [](WindowHandle w) { return LookUpCompose(w).to; },
                                              .routine = {}};
// The locator of the Write Mail subject field.
inline constexpr Locator kWriteMailSubject{.subsystem = "mail",
                                           .name = "Write Mail subject field",
                                           .looksFor = "that window's third \"_AOL_Edit\"",
                                           .within = &kWriteMail,
                                           .whenClosed = {},
                                           .find = nullptr,
                                           .in = [](WindowHandle w) { return LookUpCompose(w).subject; },
                                           .routine = {}};
// The locator of the Write Mail text.
inline constexpr Locator kWriteMailText{.subsystem = "mail",
                                        .name = "Write Mail text",
                                        .looksFor = "that window's \"RICHCNTL\"",
                                        .within = &kWriteMail,
                                        .whenClosed = {},
                                        .find = nullptr,
                                        .in = [](WindowHandle w) { return LookUpCompose(w).body; },
                                        .routine = {}};
// The locator of the Write Mail send icon.
inline constexpr Locator kWriteMailSendIcon{
    .subsystem = "mail",
    .name = "Write Mail send icon",
    .looksFor = "that window's 14th \"_AOL_Icon\"",
    .within = &kWriteMail,
    .whenClosed = {},
    .find = nullptr,
    .in = [](WindowHandle w) { return LookUpCompose(w).fourteenthIcon; },
    .routine = {}};
// The locator of the open mail forward icon.
inline constexpr Locator kOpenMailForwardIcon{.subsystem = "mail",
                                              .name = "open mail forward icon",
                                              .looksFor = "the open mail's 7th \"_AOL_Icon\"",
                                              .within = &kOpenMail,
                                              .whenClosed = {},
                                              .find = nullptr,
                                              .in = OpenMailForwardIcon,
                                              .routine = "OpenMailForwardIcon"};
// The locator of the Error window.
inline constexpr Locator kErrorWindow{.subsystem = "mail",
                                      .name = "Error window",
                                      .looksFor = "the \"AOL Child\" captioned \"Error\"",
                                      .within = &kMdiArea,
                                      .whenClosed = "no Error window is open",
                                      .find = FindErrorWindow,
                                      .in = nullptr,
                                      .routine = "FindErrorWindow"};
// The locator of the Error view.
inline constexpr Locator kErrorView{.subsystem = "mail",
                                    .name = "Error view",
                                    .looksFor = "the Error window's \"_AOL_View\"",
                                    .within = &kErrorWindow,
                                    .whenClosed = {},
                                    .find = nullptr,
                                    .in = ErrorView,
                                    .routine = "ErrorView"};

// In the order the inspector reports them, each after the one it looks in.
inline constexpr std::array kMail{&kMailbox,
                                  &kMailboxPage1List,
                                  &kMailboxPage2List,
                                  &kMailboxPage3List,
                                  &kMailboxRemoveIcon,
                                  &kIncomingMail,
                                  &kIncomingMailList,
                                  &kIncomingRemoveIcon,
                                  &kMailToSend,
                                  &kForwardSendIcon,
                                  &kOpenMail,
                                  &kWriteMail,
                                  &kWriteMailRecipients,
                                  &kWriteMailSubject,
                                  &kWriteMailText,
                                  &kWriteMailSendIcon,
                                  &kOpenMailForwardIcon,
                                  &kErrorWindow,
                                  &kErrorView};

}  // namespace AolAutomation::Locators
