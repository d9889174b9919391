// The client double's Parental Controls window: its first icon, after as many clicks as the scenario says,
// brings a modal window whose text may come a moment after the window.

#include <memory>

#include "client/client_names.h"
#include "fakeclient/model/account_windows.h"
#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

namespace CN = ClientNames;

void AccountWindows::OpenParentalControls(const ParentalControlsReaction& reaction) {
    const WindowHandle controls = model_.OpenMdiWindow(CN::kParentalControls);
    KeepOpen(controls);
    const WindowHandle set = model_.MakeWindow(CN::kIcon, "", controls);
    model_.MakeWindow(CN::kIcon, "", controls);
    model_.MakeWindow(CN::kStatic, "Parental Controls can help you manage your children's online experience.",
                      controls);
    auto clicks = std::make_shared<std::uint32_t>(0);
    model_.OnClick(set, [this, reaction, clicks] {
        ++*clicks;
        if (reaction.clicksNeeded == 0 || *clicks != reaction.clicksNeeded) return;
        const WindowHandle modal = model_.MakeWindow(CN::kModal, CN::kParentalControls, 0);
        const WindowHandle text = model_.MakeWindow(CN::kStatic, "", modal);
        model_.MakeWindow(CN::kIcon, "", modal);
        model_.Host().After(reaction.textDelaySeconds, [this, text, shown = reaction.modalText] {
            model_.Host().SetWindowText(text, shown);
        });
    });
}

}  // namespace AolAutomation::FakeClient
