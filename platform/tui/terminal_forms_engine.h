#pragma once
// Form1's forms engine in a terminal. The window and its controls live on the simulated desktop as the
// simulated engine makes them, so every behaviour of the window (its events, the timer, modal boxes, the
// end of the program from inside a wait) is that engine's. This one draws the window and its message box
// into a screen, and turns keys and mouse buttons into what the window system would deliver: a click on a
// button is WM_LBUTTONDOWN and WM_LBUTTONUP posted to it, Enter or Space on the focused button posts
// BM_CLICK, typing edits Text1's text, Enter, Space, Escape or a click on OK posts BM_CLICK to the box's
// OK button, and a close request posts WM_CLOSE to the window. Input is taken between messages, so it is
// handled inside Pause as well.

#include <optional>

#include "frontend/forms_engine.h"
#include "platform/simforms/sim_forms_engine.h"
#include "platform/tui/form_view.h"
#include "platform/tui/input.h"
#include "platform/tui/text_box.h"

namespace AolIdle::Tui {

class TerminalFormsEngine final : public FormsEngine {
  public:
    // The window's top-left corner on the terminal.
    explicit TerminalFormsEngine(AolAutomation::Sim::SimWindowSystem& desktop, CellPoint topLeft = {});

    // The program's life, as the simulated engine runs it. Run runs its message loop in spans of a year,
    // so that with nothing due the terminal sleeps until input or the next task, not a minute at most.
    void Start(FormEvents& events) { sim_.Start(events); }
    void RunFor(double seconds) { sim_.RunFor(seconds); }
    void Run(FormEvents& events) {
        sim_.Start(events);
        while (!sim_.Ended())
            sim_.RunFor(365.0 * 86400.0);
    }
    bool Ended() const { return sim_.Ended(); }
    SimFormsEngine& Sim() { return sim_; }
    const SimFormsEngine& Sim() const { return sim_; }

    // Takes a key or mouse event meant for the program; false when it is not the window's (the mouse
    // outside the window, or a key the window does not use), so the terminal may use it otherwise.
    bool Handle(const InputEvent& event);

    // Draws the window (nothing before it is first shown or after the program ends) and the message box
    // it waits on, centred on the screen.
    void Draw(Screen& screen);

    const FormGeometry& Geometry() const { return geometry_; }
    std::optional<ControlId> Focus() const { return focus_; }
    // Whether the window is on the screen: from the end of Load until the program ends.
    bool Shown();

    // The forms seam, by way of the simulated engine.
    std::u16string Text(ControlId control) override { return sim_.Text(control); }
    void SetText(ControlId control, const std::u16string& text) override { sim_.SetText(control, text); }
    void SetTimer1Enabled(bool enabled) override { sim_.SetTimer1Enabled(enabled); }
    bool Timer1Enabled() override { return sim_.Timer1Enabled(); }
    void ShowMessageBox(std::u16string_view title, std::u16string_view text) override;
    void Minimize() override { sim_.Minimize(); }
    AolAutomation::WindowHandle FormWindow() override { return sim_.FormWindow(); }
    [[noreturn]] void EndProgram() override { sim_.EndProgram(); }

  private:
    bool HandleBox(const InputEvent& event, AolAutomation::WindowHandle box);
    bool HandleKey(const InputEvent& event);
    bool HandleMouse(const InputEvent& event);
    void MoveFocus(int step);
    void Post(AolAutomation::WindowHandle window, std::uint32_t message);
    AolAutomation::WindowHandle OkButton(AolAutomation::WindowHandle box);

    AolAutomation::Sim::SimWindowSystem& desktop_;
    SimFormsEngine sim_;
    FormGeometry geometry_;
    std::optional<ControlId> focus_;
    TextBoxEditor editor_;
    // The box as last drawn, for the mouse; its first row shown.
    std::optional<BoxGeometry> boxDrawn_;
    int boxFirstRow_ = 0;
    bool okDown_ = false;
};

}  // namespace AolIdle::Tui
