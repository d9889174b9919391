#pragma once
// What the client did between two looks: windows that opened or closed (the MDI area's and the client's
// own top-level ones), lines that reached a room or an instant-message window, keywords it went to, and
// the menu commands it ran, the instant messages and mails it sent. Read through a window system and the
// scenario interface, so it watches the double in this process and fakeclient.exe alike.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/window_system.h"
#include "fakeclient/model/scenario.h"

namespace AolCtl {

class ClientWatch {
  public:
    // Looks at the client now; `windows` and `client` must outlive the watch. `windows` should be one no
    // trace records, so the watch's own reads stay out of it.
    // `speakers`, when given, tells who said each of a room's lines (empty for the room's own), as the
    // idle program's views show them: "Idler: hello"; without it a room line is its text alone.
    using SpeakerLookup = std::function<std::vector<std::string>(AolAutomation::WindowHandle room)>;
    ClientWatch(AolAutomation::WindowSystem& windows, AolAutomation::FakeClient::Scenario& client,
                SpeakerLookup speakers = nullptr);

    // What changed since the last look (or the watch's making), a line each, and looks again.
    std::vector<std::string> Changes();

  private:
    struct Window {
        std::string className;
        std::string caption;
        std::size_t lines = 0;  // room lines, or instant-message lines
        bool room = false;
        std::size_t mails = 0;  // the entries of its (first) mail list
    };
    struct Look {
        std::map<AolAutomation::WindowHandle, Window> windows;
        std::size_t keywords = 0;
        std::size_t ims = 0;
        std::size_t mails = 0;
        std::uint32_t commands = 0;  // the client's count of commands run
    };
    Look TakeLook(std::vector<std::string>* changes);

    AolAutomation::WindowSystem& windows_;
    AolAutomation::FakeClient::Scenario& client_;
    SpeakerLookup speakers_;
    Look last_;
};

}  // namespace AolCtl
