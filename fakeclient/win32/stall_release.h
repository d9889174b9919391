#pragma once
// The events stalling windows of the client wait for, one per window: named, so that a client in another
// process can open them, and unique to this process. Released for good when the object goes, so a stalled
// client never outlives its test by more than that.

#include <mutex>
#include <string>
#include <vector>

#include "fakeclient/win32/kernel_object.h"

namespace AolAutomation::FakeClient {

class StallRelease {
  public:
    StallRelease() = default;
    ~StallRelease();
    StallRelease(const StallRelease&) = delete;
    StallRelease& operator=(const StallRelease&) = delete;

    // A new event, not yet released; its name.
    std::string Next();
    // Releases every event made so far.
    void Release();

  private:
    std::mutex mutex_;
    std::vector<UniqueKernelObject> events_;
};

}  // namespace AolAutomation::FakeClient
