#pragma once
// The client double's account windows: Get a Member's Profile and the Member Profile it answers with,
// Parental Controls and its modal window, Preferences and its Mail Preferences modal window.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fakeclient/model/client_host.h"
#include "fakeclient/model/menu_scenario.h"

namespace AolAutomation::FakeClient {

class ClientModel;

// The account windows' part of the client model: opens them from menu commands and keyword links and
// answers their icons as the reactions set say.
class AccountWindows {
  public:
    // The account windows of `model`, made on `host`; none is open until asked for.
    AccountWindows(ClientModel& model, ClientHost& host);

    // Opens the window a menu command names, if it is one of these.
    void Run(std::uint32_t command);
    // Takes the client to `keyword`; true when it is the link of one of these windows.
    bool GoTo(const std::string& keyword);

    // How a profile request for `screenName` is answered; a name with none set brings the "no profile"
    // dialog.
    void SetProfile(const std::string& screenName, const ProfileReaction& reaction) {
        profiles_[screenName] = reaction;
    }
    // How the Parental Controls window behaves from now on; before this, its link and its menu command open
    // nothing.
    void SetParentalControlsReaction(const ParentalControlsReaction& reaction) { parental_ = reaction; }
    // How the Preferences window behaves from now on; before this, as a PreferencesReaction left as made.
    void SetPreferencesReaction(const PreferencesReaction& reaction) { preferences_ = reaction; }
    // The check-box states the Mail Preferences window's icon applied, once per press, oldest first.
    std::vector<std::vector<bool>> MailPreferencesApplied() const { return applied_; }

  private:
    // Gives `window` a reaction to a click: the button down, then up on it, sent or posted.
    void OnClick(WindowHandle window, std::function<void()> clicked);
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
    ClientHost& host_;
    std::set<WindowHandle> pressed_;
    std::set<WindowHandle> open_;
    std::map<std::string, ProfileReaction> profiles_;
    std::optional<ParentalControlsReaction> parental_;
    PreferencesReaction preferences_;
    std::vector<std::vector<bool>> applied_;
};

}  // namespace AolAutomation::FakeClient
