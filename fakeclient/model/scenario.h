#pragma once
// What a test or a demo asks of the client double: open windows, read back what the client saw.
// In-process it is the model itself; for a client in another process it is a proxy.

#include <cstdint>
#include <string>
#include <vector>

#include "client/window_handle.h"

namespace AolAutomation::FakeClient {

// A message one of the client's windows received, as the client saw it.
struct Received {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::int32_t lParam = 0;
    std::string text;
    friend bool operator==(const Received&, const Received&) = default;
};

class Scenario {
  public:
    virtual ~Scenario() = default;

    // A chat room named `name` on top of the MDI children, listing `members`. Returns the room window.
    virtual WindowHandle OpenRoom(const std::string& name, const std::vector<std::string>& members) = 0;
    // Another "AOL Child" on top, with one child window of each class given, in that order.
    virtual WindowHandle OpenChild(const std::string& caption,
                                   const std::vector<std::string>& childClasses) = 0;
    // The Welcome window of a signed-on member.
    virtual WindowHandle ShowWelcome(const std::string& screenName) = 0;
    virtual void CloseWindow(WindowHandle window) = 0;

    // The lines the room received from its input box, byte for byte, oldest first.
    virtual std::vector<std::string> Transcript(WindowHandle room) = 0;
    // Every message a window of the client received, oldest first.
    virtual std::vector<Received> MessagesReceived(WindowHandle window) = 0;
    // The keywords the keyword box went to, oldest first.
    virtual std::vector<std::string> KeywordsReceived() = 0;
    // Windows of the tree, for tests that address them directly.
    virtual WindowHandle Frame() = 0;
    virtual WindowHandle InputBox(WindowHandle room) = 0;
    virtual WindowHandle KeywordBox() = 0;
};

}  // namespace AolAutomation::FakeClient
