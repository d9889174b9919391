#pragma once
// The client double on a second thread of this process, with its own message loop. Every call is carried
// over to that thread (a message sent to its control window), so the model is only ever touched there, and
// the library's messages to the client's windows are real messages between threads.

#include <functional>
#include <thread>
#include <type_traits>
#include <utility>

#include "fakeclient/win32/client_driver.h"
#include "fakeclient/win32/client_side.h"
#include "fakeclient/win32/kernel_object.h"
#include "fakeclient/win32/stall_release.h"
#include "fakeclient/win32/win32_client_host.h"

namespace AolAutomation::FakeClient {

class ThreadClient final : public ClientDriver {
  public:
    // Returns once the client's windows are up. Its timed reactions pass `gate` when one is given (see
    // ReactionGate); it must outlive the client.
    explicit ThreadClient(ReactionGate* gate = nullptr);
    ~ThreadClient() override;
    ThreadClient(const ThreadClient&) = delete;
    ThreadClient& operator=(const ThreadClient&) = delete;

    // Runs `f` on the client's thread and returns when it is done.
    void Run(const std::function<void(ClientSide&)>& f);

    void Settle() override;
    WindowHandle OpenStallingWindow() override;
    void ReleaseStalls() override { release_.Release(); }

    // From here until ReleaseMenuKeys, a key press that reaches one of the client's popup menus waits there
    // for the release (30 s at most) before the menu acts on it: what a driver posts to the menu meanwhile
    // all reaches it while it is open, as when the client takes its turn only after the driver's.
    void HoldMenuKeys();
    // Lets the held keys and every later one through; from any thread.
    void ReleaseMenuKeys();

  private:
    template <typename F>
    auto OnClient(F f) {
        using Result = decltype(f(std::declval<ClientSide&>()));
        if constexpr (std::is_void_v<Result>) {
            Run(f);
        } else {
            Result result{};
            Run([&](ClientSide& side) { result = f(side); });
            return result;
        }
    }

    StallRelease release_;
    UniqueKernelObject menuKeys_;  // the menu keys' release: a manual-reset event, set when not held
    std::thread thread_;
    ClientSide* side_ = nullptr;
    WindowHandle control_ = 0;

  public:
    // Every scenario operation, run by the model on the client's thread.
#define AOL_THREAD_CLIENT_DECLARE(Result, Name, Parameters, Arguments) Result Name Parameters override;
    AOL_SCENARIO_OPERATIONS(AOL_THREAD_CLIENT_DECLARE)
#undef AOL_THREAD_CLIENT_DECLARE
};

}  // namespace AolAutomation::FakeClient
