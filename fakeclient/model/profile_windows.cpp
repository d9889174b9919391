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
    const WindowHandle request = model_.OpenMdiWindow(CN::kGetMemberProfile);
    KeepOpen(request);
    model_.MakeWindow(CN::kStatic, "Enter the member's screen name:", request);
    const WindowHandle nameBox = model_.MakeWindow(CN::kAolEdit, "", request);
    const WindowHandle ask = model_.MakeWindow(CN::kIcon, "", request);
    const WindowHandle cancel = model_.MakeWindow(CN::kIcon, "", request);
    model_.OnClick(ask, [this, nameBox] { AnswerProfileRequest(model_.Host().WindowText(nameBox)); });
    model_.OnClick(cancel, [this, request] {
        open_.erase(request);
        model_.Host().DestroyWindow(request);
    });
}

void AccountWindows::AnswerProfileRequest(const std::string& screenName) {
    const auto it = profiles_.find(screenName);
    const ProfileReaction reaction =
        it != profiles_.end() ? it->second : ProfileReaction{ProfileReaction::Answer::NoProfile, {}, 0, 0};
    using Answer = ProfileReaction::Answer;
    if (reaction.answer == Answer::Nothing) return;
    model_.Host().After(reaction.delaySeconds, [this, reaction] {
        // The dialog first, so that whoever sees the profile window sees the dialog too.
        if (reaction.answer != Answer::Profile) model_.ShowDialog(kNoProfileText, {CN::kOkButton});
        if (reaction.answer != Answer::NoProfile) OpenMemberProfile(reaction);
    });
}

void AccountWindows::OpenMemberProfile(const ProfileReaction& reaction) {
    const WindowHandle profile = model_.OpenMdiWindow(CN::kMemberProfile);
    KeepOpen(profile);
    const std::vector<std::string>& steps = reaction.viewSteps;
    const WindowHandle view = model_.MakeWindow(CN::kView, steps.empty() ? "" : steps.front(), profile);
    model_.MakeWindow(CN::kIcon, "", profile);
    for (std::size_t step = 1; step < steps.size(); ++step) {
        model_.Host().After(reaction.stepSeconds * static_cast<double>(step),
                            [this, profile, view, text = steps[step]] {
                                if (IsOpen(profile)) model_.Host().SetWindowText(view, text);
                            });
    }
}

}  // namespace AolAutomation::FakeClient
