/*
 * Starts fakeclient.exe and carries each scenario operation to it as one request and one reply.
 * Start passes the reply window's handle on the command line and waits for the Ready notice, whose
 * sender becomes the control window. From then on operations go through the proxy to Call, which
 * sends the request and takes the reply out of the reply window. A failed start or request is
 * noted in the error text instead of being thrown.
 */
#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/remote_client.h"

#include "fakeclient/channel/channel_proxy.h"
#include "fakeclient/channel/wire.h"
#include "fakeclient/win32/control_channel.h"
#include "fakeclient/win32/kernel_object.h"
#include "fakeclient/win32/stall_release.h"

namespace AolAutomation::FakeClient {

namespace {

using Wire::Command;

constexpr DWORD kStartLimitMilliseconds = 30000;
constexpr DWORD kRequestLimitMilliseconds = 60000;
constexpr DWORD kEndLimitMilliseconds = 10000;

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path, n);
    return full.substr(0, full.find_last_of("\\/") + 1);
}

}  // namespace

struct RemoteClient::Impl {
    ReplyWindow replies;
    StallRelease release;
    // Plain copies of the handles and ids. A null hProcess means no process was started, which the
    // destructor tests before it waits.
    PROCESS_INFORMATION process{};
    // The two handles CreateProcessA gave, closed when the client is done with.
    UniqueKernelObject processOwner;
    UniqueKernelObject threadOwner;
    // Stays 0 until the Ready notice arrives; Call and Settle send nothing while it is 0.
    WindowHandle control = 0;
    // Holds the latest failure; a later request that succeeds does not clear it.
    std::string error;
    // Every scenario operation's request and reply, carried by Call.
    ChannelProxy proxy{
        [this](Command command, const std::string& payload) { return Call(command, payload); }};

    void Start();
    // The reply's bytes; empty (and the error noted) when the client did not answer.
    std::string Call(Command command, const std::string& payload);
    std::uint32_t CallForNumber(Command command, const std::string& payload) {
        return Wire::Reader(Call(command, payload)).Number();
    }
};

void RemoteClient::Impl::Start() {
    std::string command = "\"" + ProgramFolder() + "fakeclient.exe\" ";
    command += std::to_string(replies.Handle());
    command += " ";
    command += std::to_string(::GetCurrentProcessId());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        error = "could not start fakeclient.exe (error " + std::to_string(::GetLastError()) + ")";
        return;
    }
    processOwner.reset(process.hProcess);
    threadOwner.reset(process.hThread);
    // fakeclient.exe tells it is up by a notice to the reply window; this thread takes it while it waits.
    const ULONGLONG deadline = ::GetTickCount64() + kStartLimitMilliseconds;
    // Each round handles waiting messages, looks for the notice, checks the time, then sleeps.
    // Looking before the time check means a notice that came right at the deadline still counts.
    while (control == 0) {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
        if (auto reply = replies.Take();
            reply && reply->command == static_cast<std::uint32_t>(Command::Ready)) {
            control = reply->from;
            break;
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) {
            error = "fakeclient.exe was not up in time";
            return;
        }
        // Here now is below the deadline, so the difference is between 1 and 30000 and cannot
        // wrap.
        const DWORD woke = ::MsgWaitForMultipleObjects(1, &process.hProcess, FALSE,
                                                       static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        // The process handle is signalled when the process has ended. New input or a timeout goes
        // round the loop again, where the deadline check reports lateness.
        if (woke == WAIT_OBJECT_0) {
            error = "fakeclient.exe ended before it was up";
            return;
        }
    }
}

std::string RemoteClient::Impl::Call(Command command, const std::string& payload) {
    if (control == 0) return {};
    // Drops a leftover reply, such as a late one to a request that timed out, so that it is not
    // taken for the answer to this one.
    replies.Take();
    if (!SendRequest(control, replies.Handle(), static_cast<std::uint32_t>(command), payload,
                     kRequestLimitMilliseconds)) {
        error =
            "fakeclient.exe did not answer request " + std::to_string(static_cast<std::uint32_t>(command));
        return {};
    }
    // The client answers before SendRequest returns, so the reply is already here and no further
    // wait is needed.
    std::optional<Reply> reply = replies.Take();
    if (!reply || reply->command != static_cast<std::uint32_t>(command)) {
        error = "fakeclient.exe's reply to request " + std::to_string(static_cast<std::uint32_t>(command)) +
                " did not come";
        return {};
    }
    return std::move(reply->payload);
}

RemoteClient::RemoteClient() : impl_(std::make_unique<Impl>()) {
    impl_->Start();
}

RemoteClient::~RemoteClient() {
    Impl& remote = *impl_;
    // Stalls go first: a client thread still held in a stalling window could not act on the stop
    // request below.
    remote.release.Release();
    if (remote.process.hProcess == nullptr) return;
    if (remote.control != 0) StopClient(remote.control);
    // A client that never reported Ready cannot be asked to stop, so it gets no grace time and is
    // terminated at once; otherwise it has 10 seconds to end.
    if (::WaitForSingleObject(remote.process.hProcess, remote.control != 0 ? kEndLimitMilliseconds : 0) !=
        WAIT_OBJECT_0) {
        ::TerminateProcess(remote.process.hProcess, 9);
        ::WaitForSingleObject(remote.process.hProcess, kEndLimitMilliseconds);
    }
}

const std::string& RemoteClient::Error() const {
    return impl_->error;
}

std::uint32_t RemoteClient::ProcessId() const {
    return impl_->process.dwProcessId;
}

void RemoteClient::Settle() {
    if (impl_->control != 0 && !SettleClient(impl_->control)) impl_->error = "fakeclient.exe did not settle";
}

WindowHandle RemoteClient::OpenStallingWindow() {
    // Next creates the event before the request goes out, so its name already exists when the
    // client opens it.
    return impl_->CallForNumber(Command::OpenStallingWindow,
                                Wire::Writer().Text(impl_->release.Next()).Done());
}

void RemoteClient::ReleaseStalls() {
    impl_->release.Release();
}

#define AOL_REMOTE_CLIENT_CALL(Result, Name, Parameters, Arguments) \
    Result RemoteClient::Name Parameters {                          \
        return impl_->proxy.Name Arguments;                         \
    }
AOL_SCENARIO_OPERATIONS(AOL_REMOTE_CLIENT_CALL)
#undef AOL_REMOTE_CLIENT_CALL

}  // namespace AolAutomation::FakeClient
