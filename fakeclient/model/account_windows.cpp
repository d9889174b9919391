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

AccountWindows::AccountWindows(ClientModel& model, ClientHost& host) : model_(model), host_(host) {}

void AccountWindows::Run(std::uint32_t command) {
    switch (command) {
        case Commands::kGetMemberProfile:
            host_.After(kOpenSeconds, [this] { OpenProfileRequest(); });
            break;
        case Commands::kPreferences:
            host_.After(kOpenSeconds, [this] { OpenPreferences(); });
            break;
        case Commands::kParentalControls:
            if (parental_) {
                const ParentalControlsReaction reaction = *parental_;
                host_.After(kOpenSeconds, [this, reaction] { OpenParentalControls(reaction); });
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
        host_.After(reaction.windowDelaySeconds, [this, reaction] { OpenParentalControls(reaction); });
    }
    return true;
}

void AccountWindows::OnClick(WindowHandle window, std::function<void()> clicked) {
    model_.Handle(window,
                  [this, clicked](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
                      if (m.message == WM_LBUTTONDOWN) {
                          pressed_.insert(w);
                          return 0;
                      }
                      if (m.message != WM_LBUTTONUP) return std::nullopt;
                      if (pressed_.erase(w) > 0) clicked();
                      return 0;
                  });
}

void AccountWindows::KeepOpen(WindowHandle window) {
    open_.insert(window);
    model_.Handle(window, [this](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
        if (m.message == WM_CLOSE) open_.erase(w);
        return std::nullopt;
    });
}

}  // namespace AolAutomation::FakeClient
