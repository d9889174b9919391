#pragma once
// The client's own windows: its frame, the MDI area, and the "America Online" dialog and its buttons.

#include <array>

#include "client/client_dialog.h"
#include "client/client_tree.h"
#include "client/locator.h"

namespace AolAutomation::Locators {

// The locator of the frame.
inline constexpr Locator kFrame{.subsystem = "client",
                                .name = "frame",
                                .looksFor = "the top-level \"AOL Frame25\"",
                                .within = nullptr,
                                .whenClosed = "the client is not running",
                                .find = ClientFrame,
                                .in = nullptr,
                                .routine = "ClientFrame"};
// The locator of the MDI area.
inline constexpr Locator kMdiArea{.subsystem = "client",
                                  .name = "MDI area",
                                  .looksFor = "the frame's \"MDIClient\"",
                                  .within = &kFrame,
                                  .whenClosed = {},
                                  .find = MdiClientArea,
                                  .in = nullptr,
                                  .routine = "MdiClientArea"};
// The locator of the MDI area as \.
inline constexpr Locator kMdiAreaInCapitals{.subsystem = "client",
                                            .name = "MDI area as \"MDICLIENT\"",
                                            .looksFor = "the same window looked up by its class in capitals",
                                            .within = &kFrame,
                                            .whenClosed = {},
                                            .find = MdiClientAreaInCapitals,
                                            .in = nullptr,
                                            .routine = "MdiClientAreaInCapitals"};
// The locator of the America Online dialog.
inline constexpr Locator kDialog{.subsystem = "client",
                                 .name = "America Online dialog",
                                 .looksFor = "the top-level \"#32770\" captioned \"America Online\"",
                                 .within = &kFrame,
                                 .whenClosed = "no America Online dialog is open",
                                 .find = FindClientDialog,
                                 .in = nullptr,
                                 .routine = "FindClientDialog"};
// The locator of the dialog OK button.
inline constexpr Locator kDialogOkButton{.subsystem = "client",
                                         .name = "dialog OK button",
                                         .looksFor = "the dialog's \"Button\" captioned \"OK\"",
                                         .within = &kDialog,
                                         .whenClosed = "the dialog has no OK button",
                                         .find = nullptr,
                                         .in = DialogOkButton,
                                         .routine = "DialogOkButton"};
// The locator of the dialog No button.
inline constexpr Locator kDialogNoButton{.subsystem = "client",
                                         .name = "dialog No button",
                                         .looksFor = "the dialog's \"Button\" captioned \"&No\"",
                                         .within = &kDialog,
                                         .whenClosed = "the dialog has no No button",
                                         .find = nullptr,
                                         .in = DialogNoButton,
                                         .routine = "DialogNoButton"};
// The locator of the dialog first button.
inline constexpr Locator kDialogFirstButton{.subsystem = "client",
                                            .name = "dialog first button",
                                            .looksFor = "the dialog's first \"Button\", whatever its caption",
                                            .within = &kDialog,
                                            .whenClosed = "the dialog has no button",
                                            .find = nullptr,
                                            .in = DialogFirstButton,
                                            .routine = "DialogFirstButton"};

// In the order the inspector reports them, each after the one it looks in.
inline constexpr std::array kClient{&kFrame,          &kMdiArea,        &kMdiAreaInCapitals, &kDialog,
                                    &kDialogOkButton, &kDialogNoButton, &kDialogFirstButton};

}  // namespace AolAutomation::Locators
