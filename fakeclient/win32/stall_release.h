#pragma once
// The event a stalling window of the client waits for: named, so that a client in another process can
// open it, and unique to this process and object. Released for good when the object goes, so a stalled
// client never outlives its test by more than that.

#include <string>

namespace AolAutomation::FakeClient {

class StallRelease {
  public:
    StallRelease();
    ~StallRelease();
    StallRelease(const StallRelease&) = delete;
    StallRelease& operator=(const StallRelease&) = delete;

    const std::string& Name() const { return name_; }
    void Release();

  private:
    std::string name_;
    void* event_ = nullptr;
};

}  // namespace AolAutomation::FakeClient
