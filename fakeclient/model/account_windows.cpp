#include "fakeclient/model/account_windows.h"

#include "client/win_constants.h"
#include "fakeclient/model/client_commands.h"
#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

namespace {

// The Parental Controls window's keyword link.
constexpr const char* kParentalControlsLink = "aol://4344:1580.prntcon.12263709.564517913";
// How long the client takes to open a window a menu command asks for.
constexpr double kOpenSeconds = 0.2;

}  // namespace

AccountWindows::AccountWindows(ClientModel& model) : model_(model) {}

void AccountWindows::Run(std::uint32_t command) {
    switch (command) {
        case Commands::kGetMemberProfile:
            model_.Host().After(kOpenSeconds, [this] { OpenProfileRequest(); });
            break;
        case Commands::kPreferences:
            model_.Host().After(kOpenSeconds, [this] { OpenPreferences(); });
            break;
        case Commands::kParentalControls:
            if (parental_) {
                const ParentalControlsReaction reaction = *parental_;
                model_.Host().After(kOpenSeconds, [this, reaction] { OpenParentalControls(reaction); });
            }
            break;
        default:
            break;
    }
}

bool AccountWindows::GoTo(const std::string& keyword) {
    if (keyword != kParentalControlsLink) return false;
    if (parental_) {
        const ParentalControlsReaction reaction = *parental_;
        model_.Host().After(reaction.windowDelaySeconds,
                            [this, reaction] { OpenParentalControls(reaction); });
    }
    return true;
}

void AccountWindows::KeepOpen(WindowHandle window) {
    open_.insert(window);
    model_.HandleWindow(window, [this](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message == WM_CLOSE) open_.erase(w);
        return std::nullopt;
    });
}

}  // namespace AolAutomation::FakeClient
