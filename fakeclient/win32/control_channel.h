#pragma once
// The control channel between a test and the client double. On the client's thread, a hidden window that
// runs a function there (asked from another thread of the same process), tells when the client has handled
// what was posted to it, takes requests by WM_COPYDATA (asked from another process) and ends the client's
// message loop. On the asking side, a hidden window that takes the replies, and the calls that use the
// channel.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/window_handle.h"

namespace AolAutomation::FakeClient {

class ControlWindow {
  public:
    // Answers a request: the reply's bytes, or nothing for a command it does not know.
    using RequestHandler =
        std::function<std::optional<std::string>(std::uint32_t command, const std::string& payload)>;

    // Made on the client's thread.
    explicit ControlWindow(RequestHandler onRequest = {});
    ~ControlWindow();
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;
    WindowHandle Handle() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

// A reply (or a notice) as it came: its command, the window that sent it, its bytes.
struct Reply {
    std::uint32_t command = 0;
    WindowHandle from = 0;
    std::string payload;
};

class ReplyWindow {
  public:
    // Made on the asking thread; replies come to it while that thread waits for its request.
    ReplyWindow();
    ~ReplyWindow();
    ReplyWindow(const ReplyWindow&) = delete;
    ReplyWindow& operator=(const ReplyWindow&) = delete;
    WindowHandle Handle() const;
    // The reply that came last, taken out.
    std::optional<Reply> Take();

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

// Runs `f` on the control window's thread and returns once it has run there; an exception it throws is
// thrown here. From another thread of the same process only.
void RunOnClientThread(WindowHandle control, const std::function<void()>& f);
// Returns once the client's thread has handled everything that was posted to it before the call; false
// when that takes longer than the limit.
bool SettleClient(WindowHandle control, std::uint32_t limitMilliseconds = 30000);
// Ends the client's message loop.
void StopClient(WindowHandle control);
// Sends a request; the client answers it to `replyTo` before this returns. False when it did not take the
// request within the limit.
bool SendRequest(WindowHandle control, WindowHandle replyTo, std::uint32_t command,
                 const std::string& payload, std::uint32_t limitMilliseconds);
// Sends a reply, or a notice such as "ready", to a reply window.
bool SendReply(WindowHandle replyTo, WindowHandle from, std::uint32_t command, const std::string& payload,
               std::uint32_t limitMilliseconds);

}  // namespace AolAutomation::FakeClient
