#pragma once
// The toolbar, its keyword box and the icons the routines press, and the popup menu an icon opens.

#include <array>

#include "automation/navigation/keyword.h"
#include "automation/navigation/toolbar_menu.h"
#include "client/client_locators.h"
#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/locator.h"

namespace AolAutomation::Locators {

// The locator of the toolbar.
inline constexpr Locator kToolbar{.subsystem = "navigation",
                                  .name = "toolbar",
                                  .looksFor = "\"AOL Toolbar\" > \"_AOL_Toolbar\" in the frame",
                                  .within = &kFrame,
                                  .whenClosed = {},
                                  .find = ClientToolbar,
                                  .in = nullptr,
                                  .routine = "ClientToolbar"};
// The locator of the keyword box.
inline constexpr Locator kKeywordBox{.subsystem = "navigation",
                                     .name = "keyword box",
                                     .looksFor = "the toolbar's \"_AOL_Combobox\" > \"Edit\"",
                                     .within = &kToolbar,
                                     .whenClosed = {},
                                     .find = KeywordBox,
                                     .in = nullptr,
                                     .routine = "KeywordBox"};

// Icon `N` of the toolbar, for each icon the routines press.
template <int N>
inline constexpr NumberedText kToolbarIconName("toolbar icon ", N);
template <int N>
inline constexpr NumberedText kToolbarIconLooksFor("the toolbar's \"_AOL_Icon\" number ", N);
template <int N>
// The locator of the ToolbarIcon.
inline constexpr Locator kToolbarIcon{.subsystem = "navigation",
                                      .name = kToolbarIconName<N>.View(),
                                      .looksFor = kToolbarIconLooksFor<N>.View(),
                                      .within = &kToolbar,
                                      .whenClosed = {},
                                      .find = [] { return ToolbarIcon(N); },
                                      .in = nullptr,
                                      .routine = "ToolbarIcon"};

// The locator of the popup menu.
inline constexpr Locator kPopupMenu{
    .subsystem = "navigation",
    .name = "popup menu",
    .looksFor = "the first top-level \"#32768\", when it is of the frame's process",
    .within = &kFrame,
    .whenClosed = "no popup menu of the client's is open",
    .find = FindPopupMenu,
    .in = nullptr,
    .routine = "FindPopupMenu"};

// In the order the inspector reports them, each after the one it looks in; the icons are those the
// routines press.
inline constexpr std::array kNavigation{&kToolbar,
                                        &kKeywordBox,
                                        &kToolbarIcon<ClientNames::kWriteMailIcon>,
                                        &kToolbarIcon<ClientNames::kMenuIcon>,
                                        &kToolbarIcon<ClientNames::kPreferencesMenuIcon>,
                                        &kToolbarIcon<ClientNames::kProfileMenuIcon>,
                                        &kPopupMenu};

}  // namespace AolAutomation::Locators
