#pragma once
// The Welcome window, the profile windows, Parental Controls, the client's modal window and the preferences.

#include <array>

#include "automation/account/member_profile_windows.h"
#include "automation/account/parental_controls_window.h"
#include "automation/account/preferences_window.h"
#include "automation/account/screen_name.h"
#include "client/client_locators.h"
#include "client/locator.h"

namespace AolAutomation::Locators {

// The locator of the Welcome window.
inline constexpr Locator kWelcomeWindow{.subsystem = "account",
                                        .name = "Welcome window",
                                        .looksFor = "the topmost \"AOL Child\" captioned \"Welcome, \"...",
                                        .within = &kMdiArea,
                                        .whenClosed = "no Welcome window is open (not signed on)",
                                        .find = [] { return FindWelcomeWindow(); },
                                        .in = nullptr,
                                        .routine = "FindWelcomeWindow"};
// The locator of the Get a Member's Profile window.
inline constexpr Locator kProfileRequest{.subsystem = "account",
                                         .name = "Get a Member's Profile window",
                                         .looksFor = "the \"AOL Child\" captioned \"Get a Member's Profile\"",
                                         .within = &kMdiArea,
                                         .whenClosed = "no Get a Member's Profile window is open",
                                         .find = nullptr,
                                         .in = FindProfileRequest,
                                         .routine = "FindProfileRequest"};
// The locator of the profile name box.
inline constexpr Locator kProfileNameBox{.subsystem = "account",
                                         .name = "profile name box",
                                         .looksFor = "the request window's first \"_AOL_Edit\"",
                                         .within = &kProfileRequest,
                                         .whenClosed = {},
                                         .find = nullptr,
                                         .in = ProfileNameBox,
                                         .routine = "ProfileNameBox"};
// The locator of the profile request icon.
inline constexpr Locator kProfileRequestIcon{.subsystem = "account",
                                             .name = "profile request icon",
                                             .looksFor = "the request window's first \"_AOL_Icon\"",
                                             .within = &kProfileRequest,
                                             .whenClosed = {},
                                             .find = nullptr,
                                             .in = ProfileRequestIcon,
                                             .routine = "ProfileRequestIcon"};
// The locator of the Member Profile window.
inline constexpr Locator kMemberProfile{.subsystem = "account",
                                        .name = "Member Profile window",
                                        .looksFor = "the \"AOL Child\" captioned \"Member Profile\"",
                                        .within = &kMdiArea,
                                        .whenClosed = "no Member Profile window is open",
                                        .find = nullptr,
                                        .in = FindMemberProfile,
                                        .routine = "FindMemberProfile"};
// The locator of the Member Profile view.
inline constexpr Locator kMemberProfileView{.subsystem = "account",
                                            .name = "Member Profile view",
                                            .looksFor = "the profile window's first \"_AOL_View\"",
                                            .within = &kMemberProfile,
                                            .whenClosed = {},
                                            .find = nullptr,
                                            .in = MemberProfileView,
                                            .routine = "MemberProfileView"};
// The locator of the Parental Controls window.
inline constexpr Locator kParentalControls{.subsystem = "account",
                                           .name = "Parental Controls window",
                                           .looksFor = "the \"AOL Child\" captioned \"Parental Controls\"",
                                           .within = &kMdiAreaInCapitals,
                                           .whenClosed = "no Parental Controls window is open",
                                           .find = nullptr,
                                           .in = FindParentalControls,
                                           .routine = "FindParentalControls"};
// The locator of the Parental Controls icon.
inline constexpr Locator kParentalControlsIcon{.subsystem = "account",
                                               .name = "Parental Controls icon",
                                               .looksFor = "that window's first \"_AOL_Icon\"",
                                               .within = &kParentalControls,
                                               .whenClosed = {},
                                               .find = nullptr,
                                               .in = ParentalControlsIcon,
                                               .routine = "ParentalControlsIcon"};
// The locator of the client modal window.
inline constexpr Locator kClientModal{.subsystem = "account",
                                      .name = "client modal window",
                                      .looksFor = "the first top-level \"_AOL_Modal\", whatever its caption",
                                      .within = &kFrame,
                                      .whenClosed = "no modal window of the client is open",
                                      .find = FindClientModal,
                                      .in = nullptr,
                                      .routine = "FindClientModal"};
// The locator of the modal window text.
inline constexpr Locator kClientModalText{.subsystem = "account",
                                          .name = "modal window text",
                                          .looksFor = "the modal window's first \"_AOL_Static\"",
                                          .within = &kClientModal,
                                          .whenClosed = {},
                                          .find = nullptr,
                                          .in = ClientModalText,
                                          .routine = "ClientModalText"};
// The locator of the Preferences window.
inline constexpr Locator kPreferences{.subsystem = "account",
                                      .name = "Preferences window",
                                      .looksFor = "the \"AOL Child\" captioned \"Preferences\"",
                                      .within = &kMdiAreaInCapitals,
                                      .whenClosed = "no Preferences window is open",
                                      .find = nullptr,
                                      .in = FindPreferences,
                                      .routine = "FindPreferences"};
// The locator of the Preferences mail icon.
inline constexpr Locator kPreferencesMailIcon{.subsystem = "account",
                                              .name = "Preferences mail icon",
                                              .looksFor = "that window's third \"_AOL_Icon\"",
                                              .within = &kPreferences,
                                              .whenClosed = {},
                                              .find = nullptr,
                                              .in = PreferencesMailIcon,
                                              .routine = "PreferencesMailIcon"};
// The locator of the Mail Preferences window.
inline constexpr Locator kMailPreferences{
    .subsystem = "account",
    .name = "Mail Preferences window",
    .looksFor = "the top-level \"_AOL_Modal\" captioned \"Mail Preferences\"",
    .within = &kFrame,
    .whenClosed = "no Mail Preferences window is open",
    .find = FindMailPreferences,
    .in = nullptr,
    .routine = "FindMailPreferences"};
// The locator of the Mail Preferences apply icon.
inline constexpr Locator kMailPreferencesApplyIcon{.subsystem = "account",
                                                   .name = "Mail Preferences apply icon",
                                                   .looksFor = "that window's first \"_AOL_icon\"",
                                                   .within = &kMailPreferences,
                                                   .whenClosed = {},
                                                   .find = nullptr,
                                                   .in = MailPreferencesApplyIcon,
                                                   .routine = "MailPreferencesApplyIcon"};
// The locator of the Mail Preferences check boxes.
inline constexpr Locator kMailPreferencesLastBox{
    .subsystem = "account",
    .name = "Mail Preferences check boxes",
    .looksFor = "the sixth of that window's \"_AOL_Checkbox\" children, reached box by box",
    .within = &kMailPreferences,
    .whenClosed = {},
    .find = nullptr,
    .in = [](WindowHandle modal) { return MailPreferencesCheckBoxes(modal).back(); },
    .routine = {}};

// In the order the inspector reports them, each after the one it looks in.
inline constexpr std::array kAccount{
    &kWelcomeWindow,   &kProfileRequest,           &kProfileNameBox,        &kProfileRequestIcon,
    &kMemberProfile,   &kMemberProfileView,        &kParentalControls,      &kParentalControlsIcon,
    &kClientModal,     &kClientModalText,          &kPreferences,           &kPreferencesMailIcon,
    &kMailPreferences, &kMailPreferencesApplyIcon, &kMailPreferencesLastBox};

}  // namespace AolAutomation::Locators
