#pragma once
// The instant-message window, the Send Instant Message window, and the dialog that answers an availability
// check.

#include <array>
#include <cstdint>

#include "automation/im/im_window.h"
#include "automation/im/send_im_window.h"
#include "client/client_dialog.h"
#include "client/client_locators.h"
#include "client/locator.h"

namespace AolAutomation::Locators {

// The dialog's "Static" that holds the answer to an availability check.
inline constexpr std::int32_t kAvailabilityAnswerStatic = 2;
inline constexpr NumberedText kAvailabilityAnswerText("the dialog's \"Static\" number ",
                                                      kAvailabilityAnswerStatic);
// The locator of the instant-message window.
inline constexpr Locator kIMWindow{
    .subsystem = "im",
    .name = "instant-message window",
    .looksFor =
        "the topmost \"AOL Child\" whose caption has \"Instant Message\" after at most two characters",
    .within = &kMdiArea,
    .whenClosed = "no instant message is open",
    .find = FindIMWindow,
    .in = nullptr,
    .routine = "FindIMWindow"};
// The locator of the instant-message conversation.
inline constexpr Locator kIMConversationBox{.subsystem = "im",
                                            .name = "instant-message conversation",
                                            .looksFor = "the instant message's first \"RICHCNTL\"",
                                            .within = &kIMWindow,
                                            .whenClosed = {},
                                            .find = nullptr,
                                            .in = IMConversationBox,
                                            .routine = "IMConversationBox"};
// The locator of the instant-message reply box.
inline constexpr Locator kIMReplyBox{.subsystem = "im",
                                     .name = "instant-message reply box",
                                     .looksFor = "the instant message's second \"RICHCNTL\"",
                                     .within = &kIMWindow,
                                     .whenClosed = {},
                                     .find = nullptr,
                                     .in = IMReplyBox,
                                     .routine = "IMReplyBox"};
// The locator of the instant-message send icon.
inline constexpr Locator kIMSendIcon{.subsystem = "im",
                                     .name = "instant-message send icon",
                                     .looksFor = "the instant message's 9th \"_AOL_Icon\"",
                                     .within = &kIMWindow,
                                     .whenClosed = {},
                                     .find = nullptr,
                                     .in = IMSendIcon,
                                     .routine = "IMSendIcon"};
// The locator of the Send Instant Message window.
inline constexpr Locator kSendIMWindow{.subsystem = "im",
                                       .name = "Send Instant Message window",
                                       .looksFor = "the \"AOL Child\" captioned \"Send Instant Message\"",
                                       .within = &kMdiArea,
                                       .whenClosed = "no Send Instant Message window is open",
                                       .find = nullptr,
                                       .in = SendIMWindow::In,
                                       .routine = "SendIMWindow::In"};
// The locator of the Send Instant Message box.
inline constexpr Locator kSendIMBox{.subsystem = "im",
                                    .name = "Send Instant Message box",
                                    .looksFor = "that window's first \"RICHCNTL\"",
                                    .within = &kSendIMWindow,
                                    .whenClosed = {},
                                    .find = nullptr,
                                    .in = SendIMWindow::MessageBoxOf,
                                    .routine = "SendIMWindow::MessageBoxOf"};
// The locator of the Send Instant Message send icon.
inline constexpr Locator kSendIMSendIcon{.subsystem = "im",
                                         .name = "Send Instant Message send icon",
                                         .looksFor = "that window's 9th \"_AOL_Icon\"",
                                         .within = &kSendIMWindow,
                                         .whenClosed = {},
                                         .find = nullptr,
                                         .in = SendIMWindow::SendIconOf,
                                         .routine = "SendIMWindow::SendIconOf"};
// The locator of the Send Instant Message availability icon.
inline constexpr Locator kSendIMAvailabilityIcon{.subsystem = "im",
                                                 .name = "Send Instant Message availability icon",
                                                 .looksFor = "that window's 10th \"_AOL_Icon\"",
                                                 .within = &kSendIMWindow,
                                                 .whenClosed = {},
                                                 .find = nullptr,
                                                 .in = SendIMWindow::AvailabilityIconOf,
                                                 .routine = "SendIMWindow::AvailabilityIconOf"};
// The locator of the availability answer.
inline constexpr Locator kAvailabilityAnswer{
    .subsystem = "im",
    .name = "availability answer",
    .looksFor = kAvailabilityAnswerText.View(),
    .within = &kDialog,
    .whenClosed = "the dialog is not an availability answer",
    .find = nullptr,
    .in = [](WindowHandle dialog) { return DialogStatic(dialog, kAvailabilityAnswerStatic); },
    .routine = "DialogStatic"};

// In the order the inspector reports them, each after the one it looks in.
inline constexpr std::array kIM{&kIMWindow,       &kIMConversationBox,      &kIMReplyBox,
                                &kIMSendIcon,     &kSendIMWindow,           &kSendIMBox,
                                &kSendIMSendIcon, &kSendIMAvailabilityIcon, &kAvailabilityAnswer};

}  // namespace AolAutomation::Locators
