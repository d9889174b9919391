/*
 * Sets up the client model on its host and adds windows that stall, each holding the client's
 * thread in its handler until a named event is signalled or the time limit passes.
 */
#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/client_side.h"

#include "client/client_names.h"

namespace AolAutomation::FakeClient {

namespace {

constexpr DWORD kLongestStallMilliseconds = 30000;

}  // namespace

ClientSide::ClientSide() : model_(host_) {}

ClientSide::~ClientSide() = default;

WindowHandle ClientSide::OpenStallingWindow(const std::string& releaseEventName) {
    HANDLE release = ::OpenEventA(SYNCHRONIZE, FALSE, releaseEventName.c_str());
    if (release == nullptr) return 0;
    // Kept open here because the handler holds only the raw handle and waits on it at each
    // message.
    releaseEvents_.emplace_back(release);
    const WindowHandle window = host_.CreateWindow(ClientNames::kStatic, "Stalling", model_.Frame());
    host_.SetHandler(window, [release](WindowHandle, const HostMessage&) -> std::optional<std::int32_t> {
        ::WaitForSingleObject(release, kLongestStallMilliseconds);
        return 0;
    });
    return window;
}

}  // namespace AolAutomation::FakeClient
