#pragma once
// The client double in its own process: starts fakeclient.exe (from this program's folder) and speaks to
// it over the control channel, so the library's messages, texts and memory reads cross a process boundary.
// Made and used on one thread, which receives the replies while it waits for each request.

#include <memory>
#include <string>

#include "fakeclient/win32/client_driver.h"

namespace AolAutomation::FakeClient {

class RemoteClient final : public ClientDriver {
  public:
    // Returns once fakeclient.exe's windows are up, or with Error() telling why they are not.
    RemoteClient();
    ~RemoteClient() override;
    RemoteClient(const RemoteClient&) = delete;
    RemoteClient& operator=(const RemoteClient&) = delete;

    // Empty while the client is up and has answered every request.
    const std::string& Error() const;
    std::uint32_t ProcessId() const;

    void Settle() override;
    WindowHandle OpenStallingWindow() override;
    void ReleaseStalls() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;

  public:
    // Every scenario operation, a request to fakeclient.exe.
#define AOL_REMOTE_CLIENT_DECLARE(Result, Name, Parameters, Arguments) Result Name Parameters override;
    AOL_SCENARIO_OPERATIONS(AOL_REMOTE_CLIENT_DECLARE)
#undef AOL_REMOTE_CLIENT_DECLARE
};

}  // namespace AolAutomation::FakeClient
