#pragma once
// The client double's account windows: Get a Member's Profile and the Member Profile it answers with,
// Parental Controls and its modal window, Preferences and its Mail Preferences modal window.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/window_handle.h"
#include "fakeclient/model/menu_scenario.h"

namespace AolAutomation::FakeClient {

class ClientModel;

// The account windows' part of the client model: opens them from menu commands and keyword links and
// answers their icons as the reactions set say.
class AccountWindows final : public AccountScenario {
  public:
    // The account windows of `model`; none is open until asked for.
    explicit AccountWindows(ClientModel& model);

    // Opens the window a menu command names, if it is one of these.
    void Run(std::uint32_t command);
    // Takes the client to `keyword`; true when it is the link of one of these windows.
    bool GoTo(const std::string& keyword);

    void SetProfile(const std::string& screenName, const ProfileReaction& reaction) override {
        profiles_[screenName] = reaction;
    }
    // Before this, the Parental Controls link and menu command open nothing.
    void SetParentalControlsReaction(const ParentalControlsReaction& reaction) override {
        parental_ = reaction;
    }
    void SetPreferencesReaction(const PreferencesReaction& reaction) override { preferences_ = reaction; }
    std::vector<std::vector<bool>> MailPreferencesApplied() override { return applied_; }

  private:
    // Remembers while `window` is open: a window closed by WM_CLOSE takes no more reactions.
    void KeepOpen(WindowHandle window);
    bool IsOpen(WindowHandle window) const { return open_.count(window) != 0; }

    // profile_windows.cpp
    void OpenProfileRequest();
    void AnswerProfileRequest(const std::string& screenName);
    void OpenMemberProfile(const ProfileReaction& reaction);
    // parental_controls_window.cpp
    void OpenParentalControls(const ParentalControlsReaction& reaction);
    // preferences_windows.cpp
    void OpenPreferences();
    void OpenMailPreferences();

    ClientModel& model_;
    std::set<WindowHandle> open_;
    std::map<std::string, ProfileReaction> profiles_;
    std::optional<ParentalControlsReaction> parental_;
    PreferencesReaction preferences_;
    std::vector<std::vector<bool>> applied_;
};

}  // namespace AolAutomation::FakeClient
