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
    const WindowHandle preferences = model_.OpenMdiChild(CN::kPreferences);
    KeepOpen(preferences);
    std::vector<WindowHandle> icons;
    for (int i = 0; i < kPreferencesIcons; ++i)
        icons.push_back(model_.Make(CN::kIcon, "", preferences));
    double at = 0;
    for (const char* label : kLabels) {
        at += reaction.labelSeconds;
        host_.After(at, [this, preferences, label] {
            if (IsOpen(preferences)) model_.Make(CN::kStatic, label, preferences);
        });
    }
    auto clicks = std::make_shared<std::uint32_t>(0);
    OnClick(icons[2], [this, reaction, clicks] {
        ++*clicks;
        if (reaction.clicksNeeded != 0 && *clicks == reaction.clicksNeeded) OpenMailPreferences();
    });
}

void AccountWindows::OpenMailPreferences() {
    const std::vector<bool> initial = preferences_.checkBoxes;
    // The caption comes last: the window is found by it only once its controls are there.
    const WindowHandle modal = model_.Make(CN::kModal, "", 0);
    auto states = std::make_shared<std::vector<bool>>(initial);
    for (std::size_t i = 0; i < initial.size(); ++i) {
        const WindowHandle box = model_.Make(CN::kCheckBox, "", modal);
        // The box answers and takes its state, and turns it over on a click.
        model_.Handle(box,
                      [this, states, i](WindowHandle w, const HostMessage& m) -> std::optional<std::int32_t> {
                          switch (m.message) {
                              case BM_GETCHECK:
                                  return (*states)[i] ? 1 : 0;
                              case BM_SETCHECK:
                                  (*states)[i] = m.wParam != 0;
                                  return 0;
                              case WM_LBUTTONDOWN:
                                  pressed_.insert(w);
                                  return 0;
                              case WM_LBUTTONUP:
                                  if (pressed_.erase(w) > 0) (*states)[i] = !(*states)[i];
                                  return 0;
                              default:
                                  return std::nullopt;
                          }
                      });
    }
    const WindowHandle ok = model_.Make(CN::kIcon, "", modal);
    model_.Make(CN::kIcon, "", modal);
    // The icon applies the states and closes the window.
    OnClick(ok, [this, modal, states] {
        applied_.push_back(*states);
        host_.DestroyWindow(modal);
    });
    host_.SetWindowText(modal, CN::kMailPreferences);
}

}  // namespace AolAutomation::FakeClient
