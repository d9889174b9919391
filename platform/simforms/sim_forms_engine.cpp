#include "platform/simforms/sim_forms_engine.h"

#include <algorithm>
#include <stdexcept>

#include "client/ansi_text.h"
#include "client/win_constants.h"

namespace AolIdle {

using AolAutomation::FromAnsi;
using AolAutomation::ToAnsi;
using AolAutomation::WindowHandle;
using AolAutomation::Sim::Message;
using AolAutomation::Sim::Rect;
using AolAutomation::Sim::SimWindowSystem;
using AolAutomation::Sim::WindowSpec;

namespace {

constexpr const char* kDialogClass = "#32770";

// A modal box that nothing closes would wait forever on the virtual clock; a day of it is a test's mistake.
constexpr double kLongestBoxWaitSeconds = 86400;

const char* ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
            return "Edit";
        case ControlKind::PushButton:
            return "Button";
        case ControlKind::Label:
            return "Static";
    }
    return "Static";
}

Rect Pixels(int left, int top, int width, int height) {
    return Rect{TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace

SimFormsEngine::SimFormsEngine(SimWindowSystem& desktop) : desktop_(desktop) {
    form_ = desktop_.Windows().CreateWindow(
        WindowSpec{.className = "AolIdleForm",
                   .caption = ToAnsi(kForm1.title),
                   .process = AolAutomation::Sim::kProgramProcess,
                   .visible = false,
                   .rect = Pixels(kForm1.left, kForm1.top, kForm1.clientWidth, kForm1.clientHeight)});
    desktop_.Windows().SetWindowProc(form_,
                                     [this](SimWindowSystem&, WindowHandle window, const Message& message) {
                                         return FormProc(window, message);
                                     });
    for (const ControlLayout& control : kForm1Controls) {
        const WindowHandle handle = desktop_.Windows().CreateWindow(
            WindowSpec{.className = ClassOf(control.kind),
                       .caption = ToAnsi(control.caption),
                       .parent = form_,
                       .process = AolAutomation::Sim::kProgramProcess,
                       .rect = Pixels(control.left, control.top, control.width, control.height)});
        controls_[static_cast<std::size_t>(control.id)] = handle;
        if (control.kind == ControlKind::PushButton) {
            desktop_.Windows().SetWindowProc(
                handle, [this, id = control.id](SimWindowSystem&, WindowHandle, const Message& m) {
                    return ButtonProc(id, m);
                });
        }
    }
}

SimFormsEngine::~SimFormsEngine() {
    if (!ended_) TearDown();
}

// ---- the program's life ----

template <typename Body>
void SimFormsEngine::Guarded(Body&& body) {
    if (frames_ > 0) {
        body();
        return;
    }
    struct Frame {
        int& depth;
        explicit Frame(int& d) : depth(d) { ++depth; }
        ~Frame() { --depth; }
    } frame(frames_);
    try {
        body();
    } catch (const ProgramEnded&) {
        // The program has ended; what it interrupted is gone with it.
    }
}

template <typename Event>
void SimFormsEngine::Raise(Event&& event) {
    if (ended_ || events_ == nullptr) return;
    Guarded(event);
}

void SimFormsEngine::Start(FormEvents& events) {
    if (ended_ || events_ != nullptr) return;
    events_ = &events;
    Raise([this] { events_->Load(); });
    if (!ended_) desktop_.ShowWindow(form_, AolAutomation::SW_SHOW);
}

void SimFormsEngine::RunFor(double seconds) {
    if (ended_) return;
    Guarded([&] { desktop_.RunFor(seconds); });
}

void SimFormsEngine::Run(FormEvents& events) {
    Start(events);
    while (!ended_)
        RunFor(60);
}

void SimFormsEngine::EndProgram() {
    TearDown();
    throw ProgramEnded{};
}

void SimFormsEngine::TearDown() {
    ended_ = true;
    timerEnabled_ = false;
    desktop_.Clock().Cancel(timerTask_);
    for (WindowHandle box : boxes_)
        desktop_.Windows().DestroyWindow(box);
    boxes_.clear();
    desktop_.Windows().DestroyWindow(form_);
    form_ = 0;
    controls_.fill(0);
}

// ---- the windows ----

WindowHandle SimFormsEngine::ControlWindow(ControlId control) const {
    return controls_[static_cast<std::size_t>(control)];
}

std::int32_t SimFormsEngine::FormProc(WindowHandle window, const Message& message) {
    switch (message.message) {
        case AolAutomation::WM_TIMER:
            if (message.wParam != kTimer1Id ||
                static_cast<std::uint32_t>(message.lParam) != timerGeneration_) {
                return 0;  // a tick of a run of the timer that has been disabled since
            }
            if (timerEnabled_) Raise([this] { events_->Timer1Tick(); });
            return 0;
        case AolAutomation::WM_CLOSE:
            Raise([this] { events_->CloseRequest(); });
            return 0;
        default:
            return desktop_.Windows().DefaultWindowProc(window, message);
    }
}

std::int32_t SimFormsEngine::ButtonProc(ControlId control, const Message& message) {
    const WindowHandle button = ControlWindow(control);
    switch (message.message) {
        case AolAutomation::BM_CLICK:
            Press(control);
            return 0;
        case AolAutomation::WM_LBUTTONDOWN:
            buttonDown_ = button;
            return 0;
        case AolAutomation::WM_LBUTTONUP:
            if (buttonDown_ != button) return 0;
            buttonDown_ = 0;
            Press(control);
            return 0;
        default:
            return desktop_.Windows().DefaultWindowProc(button, message);
    }
}

void SimFormsEngine::Press(ControlId control) {
    // While a message box is open the window is disabled, and its buttons with it.
    if (!desktop_.Windows().IsEnabled(form_) || !desktop_.Windows().IsEnabled(ControlWindow(control))) return;
    Raise([this, control] { events_->Click(control); });
}

void SimFormsEngine::RequestClose() {
    desktop_.SendMessageA(form_, AolAutomation::WM_CLOSE, 0, 0);
}

// ---- the forms seam ----

std::u16string SimFormsEngine::Text(ControlId control) {
    return FromAnsi(desktop_.Windows().WindowText(ControlWindow(control)));
}

void SimFormsEngine::SetText(ControlId control, const std::u16string& text) {
    desktop_.Windows().SetWindowText(ControlWindow(control), ToAnsi(text));
}

void SimFormsEngine::SetTimer1Enabled(bool enabled) {
    // Enabling a running timer keeps its period.
    if (ended_ || enabled == timerEnabled_) return;
    timerEnabled_ = enabled;
    ++timerGeneration_;
    desktop_.Clock().Cancel(timerTask_);
    timerTask_ = 0;
    if (enabled) ScheduleTick();
}

void SimFormsEngine::ScheduleTick() {
    timerTask_ = desktop_.Clock().ScheduleAfter(kTimer1.intervalMilliseconds / 1000.0, [this] {
        ScheduleTick();
        desktop_.PostMessageA(form_, AolAutomation::WM_TIMER, kTimer1Id,
                              static_cast<std::int32_t>(timerGeneration_));
    });
}

std::optional<double> SimFormsEngine::SecondsToNextTick() const {
    if (!timerEnabled_) return std::nullopt;
    return desktop_.Clock().TaskDueIn(timerTask_);
}

void SimFormsEngine::Minimize() {
    desktop_.ShowWindow(form_, AolAutomation::SW_MINIMIZE);
}

WindowHandle SimFormsEngine::OpenMessageBox() const {
    return boxes_.empty() ? 0 : boxes_.back();
}

void SimFormsEngine::CloseMessageBox() {
    if (const WindowHandle box = OpenMessageBox()) desktop_.Windows().DestroyWindow(box);
}

void SimFormsEngine::ShowMessageBox(std::u16string_view title, std::u16string_view text) {
    if (ended_) return;
    const WindowHandle box =
        desktop_.Windows().CreateWindow(WindowSpec{.className = kDialogClass,
                                                   .caption = ToAnsi(title),
                                                   .process = AolAutomation::Sim::kProgramProcess,
                                                   .rect = Rect{362, 309, 300, 150}});
    desktop_.Windows().CreateWindow(WindowSpec{.className = "Static",
                                               .caption = ToAnsi(text),
                                               .parent = box,
                                               .process = AolAutomation::Sim::kProgramProcess,
                                               .rect = Rect{12, 12, 276, 90}});
    const WindowHandle ok =
        desktop_.Windows().CreateWindow(WindowSpec{.className = "Button",
                                                   .caption = "OK",
                                                   .parent = box,
                                                   .process = AolAutomation::Sim::kProgramProcess,
                                                   .rect = Rect{112, 114, 75, 23}});
    // OK, a click on it, or WM_CLOSE to the box (its default) closes the box.
    desktop_.Windows().SetWindowProc(ok, [box](SimWindowSystem& desktop, WindowHandle window,
                                               const Message& message) {
        if (message.message == AolAutomation::BM_CLICK || message.message == AolAutomation::WM_LBUTTONUP) {
            desktop.Windows().DestroyWindow(box);
            return 0;
        }
        return desktop.Windows().DefaultWindowProc(window, message);
    });
    boxes_.push_back(box);
    desktop_.Windows().SetEnabled(form_, false);
    struct Closed {
        SimFormsEngine& engine;
        WindowHandle box;
        ~Closed() {
            auto& boxes = engine.boxes_;
            boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
            engine.desktop_.Windows().DestroyWindow(box);
            if (boxes.empty()) engine.desktop_.Windows().SetEnabled(engine.form_, true);
        }
    } closed{*this, box};
    WaitForBox(box);
}

void SimFormsEngine::WaitForBox(WindowHandle box) {
    double waited = 0;
    while (desktop_.Windows().IsWindow(box)) {
        if (desktop_.Clock().Mode() == AolAutomation::Sim::ClockMode::Virtual && !desktop_.HasPending()) {
            // Nothing to deliver: on to whatever is scheduled next, which may close the box.
            const std::optional<double> next = desktop_.Clock().NextTaskIn();
            if (!next || waited > kLongestBoxWaitSeconds) {
                throw std::logic_error("a message box is open and nothing is left that would close it");
            }
            waited += *next;
            desktop_.RunFor(*next);
        } else {
            // On the real clock, asleep until something comes that may close it.
            desktop_.WaitForMessage(kLongestBoxWaitSeconds);
            desktop_.DeliverPendingMessages();
        }
    }
}

}  // namespace AolIdle
