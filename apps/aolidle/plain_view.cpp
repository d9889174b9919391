#include "apps/aolidle/plain_view.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <optional>
#include <string>

#include "apps/aolidle/room_line_text.h"
#include "apps/aolidle/standard_output.h"
#include "client/utf8_text.h"
#include "client/win_constants.h"
#include "frontend/form1.h"
#include "platform/simforms/sim_forms_engine.h"

namespace AolIdle {

namespace Sim = AolAutomation::Sim;
using AolAutomation::ToUtf8;
using AolAutomation::WindowHandle;

namespace {

volatile std::sig_atomic_t closeSignalled = 0;
// A close signal also writes a byte here, so a sleep in poll wakes for it even when it comes just before.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    closeSignalled = 1;
    const int saved = errno;
    if (signalPipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(signalPipe[1], &byte, 1);
    }
    errno = saved;
}

void CatchSignals() {
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void DrainSignalPipe() {
    char bytes[64];
    while (signalPipe[0] >= 0 && read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
}

const char* kHelp =
    "commands: start, stop, greets, read, exit, minimize, ok (closes a message box),\n"
    "          reason TEXT (sets the reason; \\n starts a new line), state, close (a close request)\n";

// The window's events as Form1 gets them, counted while they run: a command waits until none is.
class EventsWatched final : public FormEvents {
  public:
    explicit EventsWatched(FormEvents& events) : events_(events) {}
    bool Running() const { return running_ > 0; }
    void Load() override {
        Watch([&] { events_.Load(); });
    }
    void CloseRequest() override {
        Watch([&] { events_.CloseRequest(); });
    }
    void Click(ControlId control) override {
        Watch([&] { events_.Click(control); });
    }
    void Timer1Tick() override {
        Watch([&] { events_.Timer1Tick(); });
    }

  private:
    template <typename Body>
    void Watch(Body&& body) {
        struct Count {
            int& n;
            explicit Count(int& r) : n(r) { ++n; }
            ~Count() { --n; }
        } count(running_);
        body();
    }
    FormEvents& events_;
    int running_ = 0;
};

std::u16string Reason(std::string_view typed) {
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\\' && i + 1 < typed.size() && typed[i + 1] == 'n') {
            text += "\r\n";
            ++i;
        } else {
            text += typed[i];
        }
    }
    return AolAutomation::FromUtf8(text);
}

// A text on one line of output: line breaks, tabs and other control characters written as escapes (CR LF
// as \r\n), so an answer never spans two lines. In a quoted text a backslash and a double quote are
// escaped too.
std::string OneLine(const std::string& text, bool quoted = false) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            if (quoted && (c == '\\' || c == '"')) out += '\\';
            out += c;
        }
    }
    return out;
}

std::string Word(const std::string& line) {
    return line.substr(0, line.find(' '));
}

class PlainView {
  public:
    PlainView(const PlainOptions& options, Sim::SimWindowSystem& desktop)
        : desktop_(desktop), options_(options) {}
    ~PlainView() {
        desktop_.Clock().Cancel(task_);
        desktop_.Clock().SetIdleWait({});
    }
    PlainView(const PlainView&) = delete;
    PlainView& operator=(const PlainView&) = delete;

    int Run(AolAutomation::FakeClient::ClientModel* client);

  private:
    // The look at input, signals, output and the window: a task the desktop runs, so that it also runs
    // inside an event's pauses and message boxes.
    void Poll();
    // Schedules the look to run at the next delivery, unless it is scheduled already.
    void LookSoon();
    // Whether the look has something to do now without new input: a signal, output that failed, a message
    // box opened or closed, or a command that may run.
    bool LookDue();
    // The desktop's wait when nothing is pending: asleep in poll on standard input and the signal pipe for
    // at most `seconds` (the time to the next task or the end of a pause), unless the look is due.
    void Sleep(double seconds);
    void ReadInput();
    // The command that may run next: the first one, or at an open message box the first that the box
    // takes; none while the window is not shown or an event that the box does not hold runs.
    std::deque<std::string>::iterator NextReady();
    // Runs the commands that may run now, in order; the first that must wait stops the rest.
    void RunReadyCommands();
    void RunCommand(const std::string& line);
    void Press(ControlId control);
    void PrintState();
    void ShowNewBox();
    void Print(const std::string& text) { out_.Write(text); }

    Sim::SimWindowSystem& desktop_;
    const PlainOptions& options_;
    StandardOutput out_;
    std::optional<SimFormsEngine> engine_;
    std::optional<EventsWatched> events_;
    std::string pending_;
    std::deque<std::string> commands_;
    bool inputOpen_ = true;
    bool closeForFailure_ = false;
    // A command that was none of the known ones: the program ends with status 1 once it has run the rest.
    bool unknownCommand_ = false;
    WindowHandle shownBox_ = 0;
    Sim::SimWindowSystem::TaskId task_ = 0;
};

constexpr double kLongestRunSeconds = 365.0 * 86400.0;

// A command read after the end of input: the close request the end of input is.
constexpr const char* kEndOfInput = "\x04";

void PlainView::ReadInput() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    while (inputOpen_ && poll(&in, 1, 0) > 0) {
        char chunk[4096];
        const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            inputOpen_ = false;
            break;
        }
        pending_.append(chunk, static_cast<std::size_t>(n));
    }
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        commands_.push_back(std::move(line));
    }
    if (!inputOpen_) {
        // A last line without its line break still counts.
        if (!pending_.empty()) commands_.push_back(std::exchange(pending_, std::string()));
        commands_.push_back(kEndOfInput);
    }
}

void PlainView::Press(ControlId control) {
    // Sent, so the button's event runs now, to its end, before the next command is looked at.
    desktop_.SendMessageA(engine_->ControlWindow(control), AolAutomation::BM_CLICK, 0, 0);
}

void PlainView::PrintState() {
    Print("[window] idle " + std::string(engine_->Timer1Enabled() ? "on" : "off") + ", counter " +
          OneLine(ToUtf8(engine_->Text(ControlId::Label1))) + ", reason \"" +
          OneLine(ToUtf8(engine_->Text(ControlId::Text1)), true) + "\"\n");
}

void PlainView::ShowNewBox() {
    const WindowHandle box = engine_->OpenMessageBox();
    if (box == shownBox_) return;
    shownBox_ = box;
    if (box == 0) return;
    const WindowHandle text = desktop_.FindWindowExA(box, 0, "Static", std::nullopt);
    Print("[box] " + OneLine(Utf8FromAnsi(desktop_.Windows().WindowText(box))) + ": " +
          OneLine(Utf8FromAnsi(desktop_.Windows().WindowText(text))) + "\n[box] type ok to close it\n");
}

void PlainView::RunCommand(const std::string& line) {
    const std::string word = Word(line);
    if (word == "start")
        Press(ControlId::Command1);
    else if (word == "stop")
        Press(ControlId::Command2);
    else if (word == "greets")
        Press(ControlId::Command3);
    else if (word == "read")
        Press(ControlId::Command4);
    else if (word == "exit")
        Press(ControlId::Command5);
    else if (word == "minimize")
        Press(ControlId::Command6);
    else if (word == "ok")
        engine_->CloseMessageBox();
    else if (word == "close" || word == kEndOfInput)
        desktop_.PostMessageA(engine_->Form(), AolAutomation::WM_CLOSE, 0, 0);
    else if (word == "state")
        PrintState();
    else if (word == "reason")
        engine_->SetText(ControlId::Text1,
                         Reason(std::string_view(line).substr(std::min<std::size_t>(line.size(), 7))));
    else if (!word.empty()) {
        unknownCommand_ = true;
        Print("unknown command: " + OneLine(line) + "\n" + kHelp);
    }
}

std::deque<std::string>::iterator PlainView::NextReady() {
    if (commands_.empty() || engine_->Ended()) return commands_.end();
    const WindowHandle form = engine_->Form();
    if (form == 0 || !desktop_.IsWindowVisible(form)) return commands_.end();
    if (!events_->Running()) return commands_.begin();
    // An event runs; when it waits on its message box, the box takes ok, a look at the window and a close
    // request. Ok and close go ahead of commands that wait for the event's end, which only they can bring.
    if (engine_->OpenMessageBox() == 0) return commands_.end();
    auto atBox = [](const std::string& line, bool state) {
        const std::string word = Word(line);
        return word == "ok" || word == "close" || word == kEndOfInput || (state && word == "state");
    };
    if (atBox(commands_.front(), true)) return commands_.begin();
    return std::find_if(commands_.begin(), commands_.end(),
                        [&](const std::string& line) { return atBox(line, false); });
}

void PlainView::RunReadyCommands() {
    while (true) {
        const auto next = NextReady();
        if (next == commands_.end()) return;
        const bool running = events_->Running();
        const std::string line = std::move(*next);
        commands_.erase(next);
        RunCommand(line);
        ShowNewBox();
        // What the box took (its ok above all) is for the event to see before anything else runs.
        if (running) return;
    }
}

void PlainView::LookSoon() {
    if (task_ == 0) task_ = desktop_.Clock().ScheduleAfter(0, [this] { Poll(); });
}

bool PlainView::LookDue() {
    if (engine_->Ended()) return false;
    if (closeSignalled != 0 || (out_.Failed() && !closeForFailure_)) return true;
    if (engine_->OpenMessageBox() != shownBox_) return true;
    // Once output has failed the window is closing, and nothing more is run.
    return !out_.Failed() && NextReady() != commands_.end();
}

void PlainView::Sleep(double seconds) {
    // What may run now runs before any sleep: a command queued behind an event that has just ended, the
    // box an event has just opened, a failed write's close request.
    if (LookDue()) {
        LookSoon();
        return;
    }
    // Once input has ended it is not watched: poll would find it readable for ever.
    pollfd watched[2] = {{signalPipe[0], POLLIN, 0}, {inputOpen_ ? STDIN_FILENO : -1, POLLIN, 0}};
    const double milliseconds = std::ceil(seconds * 1000);
    const int woke = poll(watched, 2, milliseconds < INT_MAX ? static_cast<int>(milliseconds) : INT_MAX);
    if (woke > 0 || (woke < 0 && errno == EINTR)) {
        DrainSignalPipe();
        LookSoon();
    }
}

void PlainView::Poll() {
    // Unscheduled first: a command's event runs inside this look, and its pauses may need another.
    task_ = 0;
    if (engine_->Ended()) return;
    ReadInput();
    ShowNewBox();
    if (closeSignalled != 0 || (out_.Failed() && !closeForFailure_)) {
        // A signal, or output nobody can read: the window system asks the window to close, whatever it
        // is doing (once for the output: its close runs on in the pauses this look is taken in).
        closeSignalled = 0;
        closeForFailure_ = out_.Failed();
        commands_.clear();
        desktop_.PostMessageA(engine_->Form(), AolAutomation::WM_CLOSE, 0, 0);
        return;
    }
    if (out_.Failed()) return;
    RunReadyCommands();
}

int PlainView::Run(AolAutomation::FakeClient::ClientModel* client) {
    if (client == nullptr) {
        Print("[client] played from a snapshot: it reacts to nothing, so no line reaches a room\n");
    } else {
        client->Chat().SetRoomLineListener(
            [this](WindowHandle, const AolAutomation::FakeClient::RoomLine& line) {
                for (const std::string& row : options_.raw ? RawRoomLine(line) : RoomLineRows(line))
                    Print("[room] " + row + "\n");
            });
        if (options_.openRoom) {
            client->ShowWelcome("Idler");
            client->OpenRoom("Town Square", {"Idler", "Ann", "Bob"});
            Print("[client] chat room \"Town Square\" is open\n");
        } else {
            Print("[client] no chat room is open\n");
        }
    }
    Print(std::string("mossydrumz idle 1.0 by Drumz\n") + kHelp);

    engine_.emplace(desktop_);
    Form1 form(*engine_, options_.settings);
    events_.emplace(form);
    desktop_.Clock().SetIdleWait([this](double seconds) { Sleep(seconds); });
    LookSoon();
    engine_->Start(*events_);
    if (!engine_->Ended()) PrintState();
    // The message loop runs in spans of a year, not of a minute: the end of a span is a wake-up of its
    // own, and with nothing due the program sleeps until input, a signal or the next task.
    while (!engine_->Ended())
        engine_->RunFor(kLongestRunSeconds);
    Print("[window] the program has ended\n");
    if (client != nullptr) client->Chat().SetRoomLineListener(nullptr);
    if (out_.Failed()) return out_.Report();
    return unknownCommand_ ? 1 : 0;
}

}  // namespace

int RunPlain(const PlainOptions& options, Sim::SimWindowSystem& desktop,
             AolAutomation::FakeClient::ClientModel* client) {
    CatchSignals();
    PlainView view(options, desktop);
    return view.Run(client);
}

}  // namespace AolIdle
