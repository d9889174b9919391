// The client model's menus and account windows, as the scenario reaches them.

#include "fakeclient/model/account_windows.h"
#include "fakeclient/model/client_menus.h"
#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

void ClientModel::SetMenuBar(const std::vector<MenuItem>& bar) {
    menus_->SetMenuBar(bar);
}

std::vector<std::uint32_t> ClientModel::CommandsRun() {
    return menus_->CommandsRun();
}

void ClientModel::SetProfile(const std::string& screenName, const ProfileReaction& reaction) {
    account_->SetProfile(screenName, reaction);
}

void ClientModel::SetParentalControlsReaction(const ParentalControlsReaction& reaction) {
    account_->SetParentalControlsReaction(reaction);
}

void ClientModel::SetPreferencesReaction(const PreferencesReaction& reaction) {
    account_->SetPreferencesReaction(reaction);
}

std::vector<std::vector<bool>> ClientModel::MailPreferencesApplied() {
    return account_->MailPreferencesApplied();
}

WindowHandle ClientModel::ToolbarIcon(int n) const {
    if (n < 1 || n > static_cast<int>(toolbarIcons_.size())) return 0;
    return toolbarIcons_[static_cast<std::size_t>(n - 1)];
}

}  // namespace AolAutomation::FakeClient
