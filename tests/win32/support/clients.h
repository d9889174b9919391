#pragma once
// The two ways a Windows test runs the client double: on a second thread of the test, or in fakeclient.exe.
// Tests that hold for both are tables over them; a test reads the library's calls through the real backend.

#include <gtest/gtest.h>
#include <process.h>

#include <memory>
#include <ostream>

#include "client/backend.h"
#include "fakeclient/win32/remote_client.h"
#include "fakeclient/win32/thread_client.h"
#include "platform/win32/win32_window_system.h"

namespace AolAutomation::Testing {

enum class Where { OtherThread, OtherProcess };

inline std::ostream& operator<<(std::ostream& out, Where where) {
    return out << (where == Where::OtherThread ? "OtherThread" : "OtherProcess");
}

inline std::unique_ptr<FakeClient::ClientDriver> StartClient(Where where) {
    if (where == Where::OtherThread) return std::make_unique<FakeClient::ThreadClient>();
    return std::make_unique<FakeClient::RemoteClient>();
}

// The library on the real window system, and a client double running the given way.
class ClientTest : public ::testing::TestWithParam<Where> {
  protected:
    void SetUp() override {
        client_ = StartClient(GetParam());
        if (auto* remote = dynamic_cast<FakeClient::RemoteClient*>(client_.get())) {
            ASSERT_EQ(remote->Error(), "");
        }
    }
    void TearDown() override {
        if (auto* remote = dynamic_cast<FakeClient::RemoteClient*>(client_.get())) {
            EXPECT_EQ(remote->Error(), "") << "the control channel to fakeclient.exe failed";
        }
    }
    FakeClient::ClientDriver& client() { return *client_; }
    WindowSystem& win() { return win_; }
    // The process the client's windows belong to.
    std::uint32_t ClientProcessId() {
        if (auto* remote = dynamic_cast<FakeClient::RemoteClient*>(client_.get())) return remote->ProcessId();
        return static_cast<std::uint32_t>(_getpid());
    }

  private:
    Win32::Win32WindowSystem win_;
    ScopedWindowSystem guard_{win_};
    std::unique_ptr<FakeClient::ClientDriver> client_;
};

inline std::string WhereName(const ::testing::TestParamInfo<Where>& info) {
    return info.param == Where::OtherThread ? "OtherThread" : "OtherProcess";
}

// Both ways, for INSTANTIATE_TEST_SUITE_P(Clients, Fixture, BothWays(), WhereName).
inline auto BothWays() {
    return ::testing::Values(Where::OtherThread, Where::OtherProcess);
}

}  // namespace AolAutomation::Testing
