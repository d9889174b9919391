#include "fakeclient/win32/thread_client.h"

#include <future>

#include "fakeclient/win32/control_channel.h"

namespace AolAutomation::FakeClient {

ThreadClient::ThreadClient() {
    std::promise<void> up;
    std::future<void> ready = up.get_future();
    thread_ = std::thread([this, &up] {
        ClientSide side;
        ControlWindow control;
        side_ = &side;
        control_ = control.Handle();
        up.set_value();
        side.Host().RunMessageLoop();
        // The windows go with the thread that made them.
    });
    ready.wait();
}

ThreadClient::~ThreadClient() {
    release_.Release();
    StopClient(control_);
    thread_.join();
}

void ThreadClient::Run(const std::function<void(ClientSide&)>& f) {
    RunOnClientThread(control_, [&] { f(*side_); });
}

void ThreadClient::Settle() {
    SettleClient(control_);
}

WindowHandle ThreadClient::OpenStallingWindow() {
    return OnClient([&](ClientSide& side) { return side.OpenStallingWindow(release_.Next()); });
}

#define AOL_THREAD_CLIENT_CALL(Result, Name, Parameters, Arguments) \
    Result ThreadClient::Name Parameters {                          \
        return OnClient([&](ClientSide& side) -> Result {           \
            Scenario& model = side.Model();                         \
            return model.Name Arguments;                            \
        });                                                         \
    }
AOL_SCENARIO_OPERATIONS(AOL_THREAD_CLIENT_CALL)
#undef AOL_THREAD_CLIENT_CALL

}  // namespace AolAutomation::FakeClient
