// The client double's Preferences window, whose labels come one by one, and its Mail Preferences modal
// window with its check boxes and the icon that applies them.

#include <memory>

#include "client/client_names.h"
#include "client/win_constants.h"
#include "fakeclient/model/account_windows.h"
#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

namespace CN = ClientNames;

namespace {

constexpr const char* kLabels[] = {"General", "Mail", "Font", "Marketing"};
constexpr int kPreferencesIcons = 4;

}  // namespace

void AccountWindows::OpenPreferences() {
    const PreferencesReaction reaction = preferences_;
    const WindowHandle preferences = model_.OpenMdiWindow(CN::kPreferences);
    KeepOpen(preferences);
    std::vector<WindowHandle> icons;
    for (int i = 0; i < kPreferencesIcons; ++i)
        icons.push_back(model_.MakeWindow(CN::kIcon, "", preferences));
    double at = 0;
    for (const char* label : kLabels) {
        at += reaction.labelSeconds;
        model_.Host().After(at, [this, preferences, label] {
            if (IsOpen(preferences)) model_.MakeWindow(CN::kStatic, label, preferences);
        });
    }
    auto clicks = std::make_shared<std::uint32_t>(0);
    model_.OnClick(icons[2], [this, reaction, clicks] {
        ++*clicks;
        if (reaction.clicksNeeded != 0 && *clicks == reaction.clicksNeeded) OpenMailPreferences();
    });
}

void AccountWindows::OpenMailPreferences() {
    const std::vector<bool> initial = preferences_.checkBoxes;
    // The caption comes last: the window is found by it only once its controls are there.
    const WindowHandle modal = model_.MakeWindow(CN::kModal, "", 0);
    auto states = std::make_shared<std::vector<bool>>(initial);
    for (std::size_t i = 0; i < initial.size(); ++i) {
        const WindowHandle box = model_.MakeWindow(CN::kCheckBox, "", modal);
        // The box answers and takes its state, and turns it over on a click.
        WindowPress pressed(Press::Click);
        model_.HandleWindow(
            box, [states, i, pressed](WindowHandle, const HostMessage& m) -> std::optional<std::int32_t> {
                if (m.message == BM_GETCHECK) return (*states)[i] ? 1 : 0;
                if (m.message == BM_SETCHECK) {
                    (*states)[i] = m.wParam != 0;
                    return 0;
                }
                const std::optional<bool> clicked = pressed.Take(m);
                if (!clicked) return std::nullopt;
                if (*clicked) (*states)[i] = !(*states)[i];
                return 0;
            });
    }
    const WindowHandle ok = model_.MakeWindow(CN::kIcon, "", modal);
    model_.MakeWindow(CN::kIcon, "", modal);
    // The icon applies the states and closes the window.
    model_.OnClick(ok, [this, modal, states] {
        applied_.push_back(*states);
        model_.Host().DestroyWindow(modal);
    });
    model_.Host().SetWindowText(modal, CN::kMailPreferences);
}

}  // namespace AolAutomation::FakeClient
