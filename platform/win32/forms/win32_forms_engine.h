#pragma once
// Form1's forms engine on real Win32. The window is a top-level tool window of class kFormClass with a
// child window per control ("Edit" for Text1, "Button" for the commands, "Static" for Label1), created in
// Tab order so that the window system's order of siblings is the Tab order. Tab and Shift+Tab move the
// focus along that order in whatever loop delivers the key. Timer1 is a SetTimer timer; message boxes are
// MessageBoxA boxes owned by the window. Ending the program destroys the window and ends the process where
// it stands, so no frame of the window system below the caller is unwound.

#include <array>
#include <cstdint>
#include <memory>

#include "frontend/form1_layout.h"
#include "frontend/forms_engine.h"

namespace AolIdle::Win32 {

// The window class of Form1, for a program that looks for the window by class and caption.
inline constexpr const char* kFormClass = "AolIdleForm";
// The icon's resource identifier in the program (form1.rc).
inline constexpr int kFormIconResource = 1;

class Win32FormsEngine final : public FormsEngine {
  public:
    // Makes the window, hidden, with its controls as the layout gives them. `timer1Milliseconds` is Timer1's
    // period; only a test of the timer asks for another than the layout's.
    explicit Win32FormsEngine(std::uint32_t timer1Milliseconds = kTimer1.intervalMilliseconds);
    ~Win32FormsEngine() override;
    Win32FormsEngine(const Win32FormsEngine&) = delete;
    Win32FormsEngine& operator=(const Win32FormsEngine&) = delete;

    // Raises Load on `events`, then shows the window with Text1 focused. `events` must outlive the
    // window.
    void Start(FormEvents& events);
    // Start, then the program's message loop. The program ends through EndProgram, so this returns only
    // when the window was destroyed some other way, with the code for the process.
    int Run(FormEvents& events);

    // The controls' windows, for a test to look at and press.
    AolAutomation::WindowHandle ControlWindow(ControlId control) const;

    // The forms seam.
    std::u16string Text(ControlId control) override;
    void SetText(ControlId control, const std::u16string& text) override;
    void SetTimer1Enabled(bool enabled) override;
    bool Timer1Enabled() override { return timerId_ != 0; }
    void ShowMessageBox(std::u16string_view title, std::u16string_view text) override;
    void Minimize() override;
    AolAutomation::WindowHandle FormWindow() override;
    // Flushes the standard streams, destroys the window and ends the process with code 0.
    [[noreturn]] void EndProgram() override;

    struct Native;

  private:
    std::unique_ptr<Native> native_;
    FormEvents* events_ = nullptr;
    std::uint32_t timer1Milliseconds_;
    // The identifier of the running Timer1, 0 while it is off. Each run has a new one, so a tick of a run
    // that has been disabled since is told apart and dropped.
    std::uintptr_t timerId_ = 0;
    std::uintptr_t lastTimerId_ = 0;

    friend struct Native;
};

}  // namespace AolIdle::Win32
