#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "fakeclient/win32/stall_release.h"

#include <atomic>

namespace AolAutomation::FakeClient {

StallRelease::StallRelease() {
    static std::atomic<unsigned> made{0};
    name_ = "AolFakeClientRelease_" + std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(++made);
    event_ = ::CreateEventA(nullptr, TRUE, FALSE, name_.c_str());
}

StallRelease::~StallRelease() {
    Release();
    if (event_ != nullptr) ::CloseHandle(static_cast<HANDLE>(event_));
}

void StallRelease::Release() {
    if (event_ != nullptr) ::SetEvent(static_cast<HANDLE>(event_));
}

}  // namespace AolAutomation::FakeClient
