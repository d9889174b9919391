#include "apps/aolidle/plain_view.h"

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>

#include "apps/aolidle/terminal_text.h"
#include "client/win_constants.h"
#include "frontend/form1.h"
#include "platform/sim/sim_forms_engine.h"

namespace AolIdle {

namespace Sim = AolAutomation::Sim;
using AolAutomation::WindowHandle;

namespace {

volatile std::sig_atomic_t closeRequested = 0;

void OnSignal(int) {
    closeRequested = 1;
}

const char* kHelp =
    "commands: start, stop, greets, read, exit, minimize, ok (closes a message box),\n"
    "          reason TEXT (sets the reason; \\n starts a new line), state, close (a close request)\n";

void PrintState(SimFormsEngine& engine) {
    std::cout << "[window] idle " << (engine.Timer1Enabled() ? "on" : "off") << ", counter "
              << Utf8(engine.Text(ControlId::Label1)) << ", reason \"" << Utf8(engine.Text(ControlId::Text1))
              << "\"\n";
}

std::u16string Reason(const std::string& typed) {
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\\' && i + 1 < typed.size() && typed[i + 1] == 'n') {
            text += "\r\n";
            ++i;
        } else {
            text += typed[i];
        }
    }
    return FromUtf8Line(text);
}

// Reads what is waiting on standard input and acts on whole lines. Returns false at end of input.
bool ReadCommands(std::string& pending, SimFormsEngine& engine, Sim::SimDesktop& desktop) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    while (poll(&in, 1, 0) > 0) {
        char chunk[256];
        const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) return false;
        pending.append(chunk, static_cast<std::size_t>(n));
    }
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string word = line.substr(0, line.find(' '));
        auto press = [&](ControlId control) {
            desktop.PostMessageA(engine.ControlWindow(control), AolAutomation::BM_CLICK, 0, 0);
        };
        if (word == "start")
            press(ControlId::Command1);
        else if (word == "stop")
            press(ControlId::Command2);
        else if (word == "greets")
            press(ControlId::Command3);
        else if (word == "read")
            press(ControlId::Command4);
        else if (word == "exit")
            press(ControlId::Command5);
        else if (word == "minimize")
            press(ControlId::Command6);
        else if (word == "ok")
            engine.CloseMessageBox();
        else if (word == "close")
            closeRequested = 1;
        else if (word == "state")
            PrintState(engine);
        else if (word == "reason")
            engine.SetText(ControlId::Text1, Reason(line.size() > 7 ? line.substr(7) : ""));
        else if (!word.empty())
            std::cout << kHelp;
    }
    return true;
}

}  // namespace

int RunPlain(const PlainOptions& options, Sim::SimDesktop& desktop,
             AolAutomation::FakeClient::ClientModel& client) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGHUP, OnSignal);
    client.SetTranscriptListener([](WindowHandle, const std::string& line) {
        std::cout << "[room] " << Utf8FromAnsi(line) << "\n" << std::flush;
    });
    if (options.openRoom) {
        client.ShowWelcome("Idler");
        client.OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
        std::cout << "[client] chat room \"Town Square\" is open\n";
    } else {
        std::cout << "[client] no chat room is open\n";
    }
    std::cout << "mossydrumz idle 1.0 by Drumz\n" << kHelp << std::flush;

    SimFormsEngine engine(desktop);
    Form1 form(engine, options.settings);
    std::string pending;
    bool inputOpen = true;
    WindowHandle shownBox = 0;
    // Standard input and signals are looked at between messages, as the window system would deliver them.
    std::function<void()> poll = [&] {
        if (inputOpen && !ReadCommands(pending, engine, desktop)) {
            inputOpen = false;
            closeRequested = 1;
        }
        if (const WindowHandle box = engine.OpenMessageBox(); box != shownBox) {
            shownBox = box;
            if (box != 0) {
                const WindowHandle text = desktop.FindWindowExA(box, 0, "Static", std::nullopt);
                std::cout << "[box] " << Utf8FromAnsi(desktop.WindowText(box)) << ": "
                          << Utf8FromAnsi(desktop.WindowText(text)) << "\n[box] type ok to close it\n"
                          << std::flush;
            }
        }
        if (closeRequested) {
            closeRequested = 0;
            desktop.PostMessageA(engine.Form(), AolAutomation::WM_CLOSE, 0, 0);
        }
        desktop.ScheduleAfter(0.05, poll);
    };
    desktop.ScheduleAfter(0.05, poll);
    engine.Start(form);
    if (!engine.Ended()) PrintState(engine);
    while (!engine.Ended())
        engine.RunFor(1.0);
    std::cout << "[window] the program has ended\n";
    return 0;
}

}  // namespace AolIdle
