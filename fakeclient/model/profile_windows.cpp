// The client double's Get a Member's Profile window, and its answers: the Member Profile window, whose view
// may fill in steps, or the "America Online" dialog for a member with no profile.

#include "client/client_names.h"
#include "fakeclient/model/account_windows.h"
#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

namespace CN = ClientNames;

namespace {

constexpr const char* kNoProfileText = "There is no profile available for that screen name.";

}  // namespace

void AccountWindows::OpenProfileRequest() {
    const WindowHandle request = model_.OpenMdiChild(CN::kGetMemberProfile);
    KeepOpen(request);
    model_.Make(CN::kStatic, "Enter the member's screen name:", request);
    const WindowHandle nameBox = model_.Make(CN::kAolEdit, "", request);
    const WindowHandle ask = model_.Make(CN::kIcon, "", request);
    const WindowHandle cancel = model_.Make(CN::kIcon, "", request);
    OnClick(ask, [this, nameBox] { AnswerProfileRequest(host_.WindowText(nameBox)); });
    OnClick(cancel, [this, request] {
        open_.erase(request);
        host_.DestroyWindow(request);
    });
}

void AccountWindows::AnswerProfileRequest(const std::string& screenName) {
    const auto it = profiles_.find(screenName);
    const ProfileReaction reaction =
        it != profiles_.end() ? it->second : ProfileReaction{ProfileReaction::Answer::NoProfile, {}, 0, 0};
    using Answer = ProfileReaction::Answer;
    if (reaction.answer == Answer::Nothing) return;
    host_.After(reaction.delaySeconds, [this, reaction] {
        // The dialog first, so that whoever sees the profile window sees the dialog too.
        if (reaction.answer != Answer::Profile) model_.ShowDialog(kNoProfileText, {CN::kOkButton});
        if (reaction.answer != Answer::NoProfile) OpenMemberProfile(reaction);
    });
}

void AccountWindows::OpenMemberProfile(const ProfileReaction& reaction) {
    const WindowHandle profile = model_.OpenMdiChild(CN::kMemberProfile);
    KeepOpen(profile);
    const std::vector<std::string>& steps = reaction.viewSteps;
    const WindowHandle view = model_.Make(CN::kView, steps.empty() ? "" : steps.front(), profile);
    model_.Make(CN::kIcon, "", profile);
    for (std::size_t step = 1; step < steps.size(); ++step) {
        host_.After(reaction.stepSeconds * static_cast<double>(step),
                    [this, profile, view, text = steps[step]] {
                        if (IsOpen(profile)) host_.SetWindowText(view, text);
                    });
    }
}

}  // namespace AolAutomation::FakeClient
