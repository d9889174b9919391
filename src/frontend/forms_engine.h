#pragma once
// The forms seam: what Form1 needs from whatever shows its window and runs its events (the simulated
// engine, the terminal one, the native one), and the events an engine raises on Form1.

#include <string>
#include <string_view>

#include "client/window_handle.h"
#include "frontend/form1_layout.h"

namespace AolIdle {

// What an engine does to the program's window.
class FormsEngine {
  public:
    virtual ~FormsEngine() = default;

    // A text box's text or a label's or button's caption.
    virtual std::u16string Text(ControlId control) = 0;
    virtual void SetText(ControlId control, const std::u16string& text) = 0;

    // Timer1 (50000 ms). Enabling it while it runs keeps its period; disabling it drops a tick not yet
    // handled.
    virtual void SetTimer1Enabled(bool enabled) = 0;
    virtual bool Timer1Enabled() = 0;

    // A modal box with `title`, `text`, an OK button and no icon. Returns once the user has closed it;
    // other events may run meanwhile, but the window's buttons cannot be pressed.
    virtual void ShowMessageBox(std::u16string_view title, std::u16string_view text) = 0;

    virtual void Minimize() = 0;

    // The window's handle in the window system.
    virtual AolAutomation::WindowHandle FormWindow() = 0;

    // Ends the program at once, even from inside another event's wait: the window goes, no further event
    // runs and the event that called it, or any it interrupted, never resumes.
    [[noreturn]] virtual void EndProgram() = 0;
};

// What an engine raises on Form1, each on the user-interface thread.
class FormEvents {
  public:
    virtual ~FormEvents() = default;
    // Start-up, before the window is first shown.
    virtual void Load() = 0;
    // The window system asks the window to close.
    virtual void CloseRequest() = 0;
    virtual void Click(ControlId control) = 0;
    virtual void Timer1Tick() = 0;
};

// What an engine that ends the program by unwinding throws from EndProgram, and catches in its own run
// loop. It is not a std::exception, so nothing that catches those takes it for an error.
struct ProgramEnded {};

}  // namespace AolIdle
