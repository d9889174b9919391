#pragma once
// The smallest chat room the idle window can post to: "AOL Frame25" > "MDIClient" > "AOL Child" with the
// children by which the room is known. Its input box (the second "RICHCNTL") keeps every line it is sent
// on a carriage return, with the clock at that moment.

#include <functional>
#include <string>
#include <vector>

#include "client/ansi_text.h"
#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"

namespace AolIdle::Testing {

class TestChatRoom {
  public:
    struct Arrival {
        std::string bytes;
        double clock = 0;
    };

    explicit TestChatRoom(AolAutomation::Sim::SimWindowSystem& desktop) {
        using AolAutomation::Sim::kClientProcess;
        frame_ = desktop.Windows().CreateWindow(
            {.className = "AOL Frame25", .caption = "America  Online", .process = kClientProcess});
        const auto mdi = desktop.Windows().CreateWindow(
            {.className = "MDIClient", .caption = "", .parent = frame_, .process = kClientProcess});
        const auto room = desktop.Windows().CreateWindow(
            {.className = "AOL Child", .caption = "Lobby 12", .parent = mdi, .process = kClientProcess});
        auto child = [&](const char* kind) {
            return desktop.Windows().CreateWindow(
                {.className = kind, .caption = "", .parent = room, .process = kClientProcess});
        };
        child("RICHCNTL");  // the transcript
        input_ = child("RICHCNTL");
        child("_AOL_Listbox");
        child("_AOL_Icon");
        child("_AOL_Static");
        desktop.Windows().SetWindowProc(
            input_, [this](AolAutomation::Sim::SimWindowSystem& d, AolAutomation::WindowHandle w,
                           const AolAutomation::Sim::Message& m) {
                if (m.message != AolAutomation::WM_CHAR || m.wParam != 13)
                    return d.Windows().DefaultWindowProc(w, m);
                arrivals_.push_back({d.Windows().WindowText(w), d.Clock().Now()});
                d.Windows().SetWindowText(w, "");
                if (onLine) onLine();
                return 0;
            });
    }
    TestChatRoom(const TestChatRoom&) = delete;
    TestChatRoom& operator=(const TestChatRoom&) = delete;

    AolAutomation::WindowHandle Frame() const { return frame_; }
    AolAutomation::WindowHandle Input() const { return input_; }
    const std::vector<Arrival>& Arrivals() const { return arrivals_; }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Arrival& a : arrivals_)
            lines.push_back(a.bytes);
        return lines;
    }
    std::vector<double> Clocks() const {
        std::vector<double> clocks;
        for (const Arrival& a : arrivals_)
            clocks.push_back(a.clock);
        return clocks;
    }
    void Clear() { arrivals_.clear(); }

    // Runs as each line arrives, after it is kept: a test notes what it needs to know at that moment.
    std::function<void()> onLine;

  private:
    AolAutomation::WindowHandle frame_ = 0;
    AolAutomation::WindowHandle input_ = 0;
    std::vector<Arrival> arrivals_;
};

// Expected lines as the bytes that reach the client.
inline std::vector<std::string> Bytes(const std::vector<std::u16string>& lines) {
    std::vector<std::string> bytes;
    for (const auto& line : lines)
        bytes.push_back(AolAutomation::ToAnsi(line));
    return bytes;
}

}  // namespace AolIdle::Testing
