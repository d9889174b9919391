#pragma once
// The client double as it runs on its own thread: the host on real windows, the model on the host, and
// what Windows tests plant in it. Made, used and destroyed on that thread.

#include <string>
#include <vector>

#include "fakeclient/model/client_model.h"
#include "fakeclient/win32/kernel_object.h"
#include "fakeclient/win32/win32_client_host.h"

namespace AolAutomation::FakeClient {

class ClientSide {
  public:
    ClientSide();
    ~ClientSide();
    ClientSide(const ClientSide&) = delete;
    ClientSide& operator=(const ClientSide&) = delete;

    Win32ClientHost& Host() { return host_; }
    ClientModel& Model() { return model_; }

    // A window under the frame whose every outside message waits for the named event (at most 30 s).
    WindowHandle OpenStallingWindow(const std::string& releaseEventName);

  private:
    Win32ClientHost host_;
    ClientModel model_;
    std::vector<UniqueKernelObject> releaseEvents_;
};

}  // namespace AolAutomation::FakeClient
