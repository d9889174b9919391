/*
 * Creates the named events and sets them all on Release, under one mutex.
 */
#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/stall_release.h"

#include <atomic>

namespace AolAutomation::FakeClient {

StallRelease::~StallRelease() {
    Release();
}

std::string StallRelease::Next() {
    // Shared by all StallRelease objects of the process, so two of them never give the same name.
    static std::atomic<unsigned> made{0};
    const std::string name =
        "AolFakeClientRelease_" + std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(++made);
    const std::lock_guard<std::mutex> lock(mutex_);
    // Manual reset, so once set the event stays set, even for a later wait.
    if (HANDLE event = ::CreateEventA(nullptr, TRUE, FALSE, name.c_str())) events_.emplace_back(event);
    return name;
}

void StallRelease::Release() {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const UniqueKernelObject& event : events_)
        ::SetEvent(static_cast<HANDLE>(event.get()));
}

}  // namespace AolAutomation::FakeClient
